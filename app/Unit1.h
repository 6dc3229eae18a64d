#pragma once

#include <memory>

#include <QMainWindow>
#include <QString>

#include "app/CommandMap.h"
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
class TOKBottomDlg;
class TrackListController;
class TrackRows;
class TransferController;
struct TransferServices;

namespace platform::ui {
class ProgressMeter;
}

// The main window. It lays out the controls, creates the other windows, holds the command table
// and the nine settings, and wires the features' controllers together: the list and its files,
// the destination and transfer, options and shell launches, printing. Each command runs the
// handler of the controller that owns it, under its historic name.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // services: what the destination's commands do to the world (the live ones in the program).
    explicit TForm1(std::shared_ptr<const TransferServices> services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The nine settings of section Option, read at start-up and written at close.
    Options& settings() { return m_settings; }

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

    // Start-up and the window (app/).
    void FormCreate();
    void FormClose();
    void closeOnRequest();
    void DisplayHint(const QString& hint);
    void WMDropFiles(const QStringList& paths);
    void OpenFiles(const QStringList& files);
    void X1Click();
    void LoadSettings();
    void SaveSettings();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The title follows the list file's name.
    void showListName(const QString& name);
    // While a run is under way, the commands that change the list, a second run and the check
    // dialog are off.
    void holdCommands(bool held);
    void createDialogs();
    void fitFrameOnce();
    void buildListView();
    QWidget* buildTotalsPanel();
    QWidget* buildDestinationPanel();
    void wireControllers(std::shared_ptr<const TransferServices> services);

    Options m_settings;
    TOKBottomDlg* m_printDialog = nullptr; // its settings are written with the window's
    TrackListController* m_trackList = nullptr;
    TransferController* m_transfer = nullptr;
    OptionsController* m_options = nullptr;
    PrintingController* m_printing = nullptr;
    QString m_settledSentence; // the verdict's sentence of the last judgement of a folder that could be read

    bool m_closeWhenIdle = false; // the session asked the program to end
    QSize m_outerSize;            // the outer size the settings asked for
    bool m_frameFitted = false;   // the frame has been taken off m_outerSize once
    CommandMap m_commands{*this};
};

extern TForm1* Form1;
