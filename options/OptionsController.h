#pragma once

#include <QObject>
#include <QString>

class QAction;
class TAboutBox;
class TOptionBox;
struct Options;

// The nine settings through the options dialog, the tool menu item that follows them, and the
// hand-offs to the desktop: the tool, the folders, the manual; and the About box. The settings
// are the main window's; the controller changes them only when the user confirms the dialog.
class OptionsController : public QObject {
    Q_OBJECT
public:
    OptionsController(Options& options, QAction& toolItem, TOptionBox& optionBox, TAboutBox& aboutBox, QObject* parent);

    // The destination folder as the field holds it now: where エクスプローラで開く opens.
    void setDestinationFolder(const QString& folder) { m_destinationFolder = folder; }

    void O2Click();
    // The tool item's caption and state follow ToolName and ToolPath.
    void applyToolMenuRule();
    void Tool1Click();
    void E1Click();
    void O1Click();
    void N31Click();
    void H2Click();
    void N10Click();

signals:
    // The user confirmed the dialog: what depends on the settings is worked out anew.
    void optionsChanged();

private:
    Options& m_options;
    QAction& m_toolItem;
    TOptionBox& m_optionBox;
    TAboutBox& m_aboutBox;
    QString m_destinationFolder;
};
