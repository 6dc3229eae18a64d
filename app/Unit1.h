#pragma once

#include <QMainWindow>
#include <QString>

#include "options/Options.h"
#include "transfer/OrderCheck.h"
#include "transfer/TransferEngine.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;
class TrackRows;

namespace platform::ui {
class ProgressMeter;
}

// The main window. Its handlers keep their historic names; each subsystem defines the handlers it
// owns in its own folder, and the real work sits in plain functions there. The nine settings are
// its fields (from Options), empty, false and 0 until LoadSettings gives them the file's values.
class TForm1 : public QMainWindow, public Options {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The list file the window works on: what saving proposes and loading came from.
    QString ListFileName;

    // Controls, named as the form has always named them.
    QToolBar* ToolBar1 = nullptr;
    QTableView* ListView1 = nullptr;
    TrackRows* Rows = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    platform::ui::ProgressMeter* ProgressBar1 = nullptr;
    QLabel* Label4 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QAction* Tool1 = nullptr;
    // The folder the add-files dialog opens at; kept from one use to the next.
    QString OpenDialog1InitialDir;

    // Start-up and the window (app/).
    void FormCreate();
    void FormClose();
    void DisplayHint(const QString& hint);
    void WMDropFiles(const QStringList& paths);
    void X1Click();
    void setTitleFromListName();
    void LoadSettings();
    void SaveSettings();
    void applyToolMenuRule();

    // The track list (tracklist/).
    void AddFile(const QString& path);
    void UpdateTotals();
    void refreshVerdict();
    void D1Click();
    void U1Click();
    void L1Click();
    void M1Click();
    void MP31Click();
    void C1Click();
    void WriteList(const QString& path);
    void S1Click();
    void R1Click();
    void P1Click();
    // Returns true when the key must not reach the list view's own handling.
    bool ListView1KeyDown(int key, Qt::KeyboardModifiers shift);
    // Index of the selected row, or -1.
    int selectedRow() const;
    // Sizes the labels of the two lower panels to their texts and places the meter and the verdict
    // after the totals line. Runs once the event loop is reached after a change.
    void layoutPanels();
    void selectRow(int row);

    // The destination and the transfer (transfer/).
    void Edit1Change();
    void Button1Click();
    void T2Click();
    void MP3D1Click();
    void N14Click();
    // While a transfer runs, the commands that change the list and a second transfer are off.
    void setTransferActive(bool active);
    bool transferActive() const { return m_transferActive; }
    // The copy, wait and flush of a transfer; tests replace them.
    TransferSeams transferSeams;
    // How the end of a run reads the medium back; tests replace it.
    OrderCheckSeams orderCheckSeams;

    // Shell launches and the About box (options/).
    void Tool1Click();
    void E1Click();
    void O1Click();
    void N31Click();
    void H2Click();
    void N10Click();
    void O2Click();

    // Printing (printing/).
    void P2Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void requestPanelLayout();
    void fitFrameOnce();
    void buildCommands();
    void buildSpeedButtons(QWidget* panel);
    void buildListView();
    QWidget* buildTotalsPanel();
    QWidget* buildDestinationPanel();

    bool m_panelLayoutPending = false;
    bool m_transferActive = false;
    QSize m_outerSize;              // the outer size the settings asked for
    bool m_frameFitted = false;     // the frame has been taken off m_outerSize once
    bool m_totalsShown = false;     // the totals and the verdict have been shown at least once
    QList<QAction*> m_listCommands; // held back while a transfer runs
    QList<QAction*> m_heldCommands; // the ones a running transfer has turned off
    QList<QWidget*> m_heldButtons;  // speed buttons held back while a transfer runs
};

extern TForm1* Form1;
