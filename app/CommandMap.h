#pragma once

#include <QList>

class QAction;
class QWidget;
class TForm1;

// The command map: every command once, with its menu item, its toolbar twin and its speed button,
// the handler of the feature that owns it, and whether a running transfer holds it back. It builds
// the window's menus, toolbar and speed buttons, and holds the commands back during a run.
class CommandMap {
public:
    explicit CommandMap(TForm1& form);

    // The menu bar and ToolBar1 of the window, each item bound to its handler; sets Tool1.
    void buildMenusAndToolBar();
    // The speed buttons on the destination panel; sets SpeedButton1 and SpeedButton2.
    void buildSpeedButtons(QWidget* panel);
    // While a run is under way (true), the commands that change the list, a second run and the
    // check dialog are off; afterwards the ones it turned off are on again.
    void hold(bool active);

private:
    TForm1& m_form;
    QList<QAction*> m_listCommands; // held back while a transfer runs
    QList<QAction*> m_heldCommands; // the ones a running transfer has turned off
    QList<QWidget*> m_heldButtons;  // speed buttons held back while a transfer runs
};
