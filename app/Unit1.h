#pragma once

#include <QMainWindow>
#include <QString>

#include "options/Options.h"

class OptionsController;
class PrintingController;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;
class TrackListController;
class TrackRows;
class TransferController;

namespace platform::ui {
class ProgressMeter;
}

// The main window. It lays out the controls, holds the command table, the nine settings (its
// fields, from Options) and the current list name, and wires the features' controllers together:
// the list and its files, the destination and transfer, options and shell launches, printing.
// Its handlers keep their historic names and forward in one line to the controller that owns them.
class TForm1 : public QMainWindow, public Options {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The list file the window works on: what saving proposes and loading came from.
    QString ListFileName;

    // Controls, named as the form has always named them; each feature reaches its own through its
    // controller.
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

    // The features.
    TrackListController& trackList() const { return *m_trackList; }
    TransferController& transfer() const { return *m_transfer; }
    OptionsController& options() const { return *m_options; }
    PrintingController& printing() const { return *m_printing; }
    // The other windows, created after this one; the features that use them get them here.
    void attachWindows();

    // Start-up and the window (app/).
    void FormCreate();
    void FormClose();
    void closeOnRequest();
    void DisplayHint(const QString& hint);
    void WMDropFiles(const QStringList& paths);
    void OpenFiles(const QStringList& files);
    void X1Click();
    void setTitleFromListName();
    void LoadSettings();
    void SaveSettings();

    // The handlers, each forwarded to its feature.
    void AddFile(const QString& path);
    void UpdateTotals();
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
    bool ListView1KeyDown(int key, Qt::KeyboardModifiers shift);
    void Edit1Change();
    void Button1Click();
    void T2Click();
    void MP3D1Click();
    void N14Click();
    void N15Click();
    void N18Click();
    void N19Click();
    void N20Click();
    void N21Click();
    void N22Click();
    void N16Click();
    void Tool1Click();
    void E1Click();
    void O1Click();
    void N31Click();
    void H2Click();
    void N10Click();
    void O2Click();
    void applyToolMenuRule();
    void P2Click();

    // While a transfer runs, the commands that change the list, a second transfer and the check
    // dialog are off.
    void setTransferActive(bool active);
    bool transferActive() const { return m_transferActive; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fitFrameOnce();
    void buildCommands();
    void buildSpeedButtons(QWidget* panel);
    void buildListView();
    QWidget* buildTotalsPanel();
    QWidget* buildDestinationPanel();
    void wireControllers();

    TrackListController* m_trackList = nullptr;
    TransferController* m_transfer = nullptr;
    OptionsController* m_options = nullptr;
    PrintingController* m_printing = nullptr;

    bool m_transferActive = false;
    bool m_closeWhenIdle = false;   // the session asked the program to end
    QSize m_outerSize;              // the outer size the settings asked for
    bool m_frameFitted = false;     // the frame has been taken off m_outerSize once
    QList<QAction*> m_listCommands; // held back while a transfer runs
    QList<QAction*> m_heldCommands; // the ones a running transfer has turned off
    QList<QWidget*> m_heldButtons;  // speed buttons held back while a transfer runs
};

extern TForm1* Form1;
