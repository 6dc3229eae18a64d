#include "app/Unit1.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/SentenceBar.h"
#include "options/OptionsController.h"
#include "options/UAbout.h"
#include "options/UOption.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/IniFile.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageDlg.h"
#include "printing/PrintSettings.h"
#include "printing/PrintingController.h"
#include "printing/UPrint.h"
#include "resources/Images.h"
#include "tracklist/ListFile.h"
#include "tracklist/ListName.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackListPanel.h"
#include "tracklist/TrackListView.h"
#include "tracklist/TrackRows.h"
#include "tracklist/playlists/Playlist.h"
#include "transfer/TransferController.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/medium/Unit3.h"
#include "transfer/run/Unit2.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(std::shared_ptr<const TransferServices> services, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ノルヴァ"));
    setWindowIcon(programIcon());
    setFont(platform::ui::defaultFormFont());
    resize(870, 640);
    setAcceptDrops(true);

    m_commands.buildMenusAndToolBar();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildListView();
    layout->addWidget(ListView1, 1);
    layout->addWidget(buildTotalsPanel());
    layout->addWidget(buildDestinationPanel());
    setCentralWidget(central);
    setStatusBar(new SentenceBar(this));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    createDialogs();
    wireControllers(std::move(services));
}

// The other windows are the main window's children, made before the features that use them.
void TForm1::createDialogs()
{
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
    AboutBox = new TAboutBox(this);
    OptionBox = new TOptionBox(this);
    OKBottomDlg = m_printDialog = new TOKBottomDlg(this);
}

// Each feature gets its widgets, its dialogs and the settings; what one feature needs of another
// is connected here, and only here.
void TForm1::wireControllers(std::shared_ptr<const TransferServices> services)
{
    m_transfer = new TransferController(*static_cast<DestinationBar*>(Panel1), *Rows, m_settings, *Form2, *Form3,
                                        std::move(services), this);
    // The totals ask the destination for its room, worked out anew, before they judge the list.
    m_trackList = new TrackListController(
        {ListView1, Rows, static_cast<TrackListPanel*>(Panel2)}, m_settings,
        [transfer = m_transfer] { return capacityMaximumKiB(transfer->refreshDriveStatus().freeBytes); }, this);
    m_options = new OptionsController(m_settings, *Tool1, *OptionBox, *AboutBox, this);
    m_printing = new PrintingController(*Rows, *m_printDialog, this);

    // The destination announces its room when its folder changes; the list keeps the last one told.
    // Neither calls back into the other.
    connect(m_transfer, &TransferController::driveStatusChanged, m_trackList,
            [this](const DriveStatus& status) { m_trackList->setCapacityKiB(capacityMaximumKiB(status.freeBytes)); });
    connect(m_trackList, &TrackListController::listNameChanged, this, &TForm1::showListName);
    connect(m_trackList, &TrackListController::listNameChanged, m_printing, &PrintingController::setListName);
    connect(m_transfer, &TransferController::runningChanged, m_trackList, &TrackListController::setHeld);
    connect(m_transfer, &TransferController::runningChanged, this, &TForm1::holdCommands);
    connect(m_transfer, &TransferController::statusMessage, statusBar(),
            [this](const QString& sentence) { statusBar()->showMessage(sentence); });
    // 並べ替えを元に戻す is there only while a sort can be taken back.
    QAction* undoSortItem = findChild<QAction*>(QStringLiteral("N22"));
    undoSortItem->setEnabled(false);
    connect(m_trackList, &TrackListController::undoSortAvailable, undoSortItem, &QAction::setEnabled);
    connect(m_trackList, &TrackListController::statusMessage, statusBar(),
            [this](const QString& sentence) { statusBar()->showMessage(sentence); });
    // The whole-folder verdict stays in sight in a place of its own, beside the status messages
    // that come and go.
    auto* verdict = new QLabel(statusBar());
    verdict->setObjectName(QStringLiteral("VerdictLabel"));
    verdict->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(verdict);
    connect(m_transfer, &TransferController::verdictChanged, verdict,
            [this, verdict](const QString& brief, const QString& sentence, bool settles) {
                // A command's sentence still in the status bar is withdrawn once the folder is
                // read and judged otherwise; any other message stays, and so does everything
                // while the folder cannot be read.
                if (settles) {
                    if (statusBar()->currentMessage() == m_settledSentence && sentence != m_settledSentence)
                        statusBar()->clearMessage();
                    m_settledSentence = sentence;
                }
                verdict->setText(brief);
                verdict->setToolTip(sentence);
            });
    connect(m_transfer, &TransferController::toolRequested, m_options, &OptionsController::Tool1Click);
    connect(m_transfer, &TransferController::destinationChanged, m_options, &OptionsController::setDestinationFolder);
    // Numbered names or not, the medium's songs are judged by the names the option now gives them.
    connect(m_options, &OptionsController::optionsChanged, m_transfer, [this] { m_transfer->refreshVerdict(true); });
    // With ID3v2 or without: the rows' tag columns are read again, nothing else of the list changes.
    connect(m_options, &OptionsController::optionsChanged, m_trackList, &TrackListController::optionsChanged);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
    // The dialogs go with the window, as its children.
    Form2 = nullptr;
    Form3 = nullptr;
    AboutBox = nullptr;
    OptionBox = nullptr;
    OKBottomDlg = nullptr;
}

void TForm1::buildListView()
{
    Rows = new TrackRows(this);
    Rows->setObjectName(QStringLiteral("TrackRows"));
    ListView1 = makeTrackListView(*Rows, this);
}

QWidget* TForm1::buildTotalsPanel()
{
    auto* panel = new TrackListPanel(this);
    Panel2 = panel;
    Label1 = panel->Label1;
    ProgressBar1 = panel->ProgressBar1;
    Label4 = panel->Label4;
    return panel;
}

QWidget* TForm1::buildDestinationPanel()
{
    auto* bar = new DestinationBar(this);
    Panel1 = bar;
    Label2 = bar->Label2;
    Edit1 = bar->Edit1;
    Button1 = bar->Button1;
    Label3 = bar->Label3;
    m_commands.buildSpeedButtons(bar);
    return bar;
}

void TForm1::FormCreate()
{
    LoadSettings();
    m_trackList->setListFileName(defaultListFileName());
    // The print settings dialog reads its own section of the settings file.
    m_printDialog->FormCreate();
}

void TForm1::showListName(const QString& name)
{
    // Qt reads "[*]" in a title as the modified marker; "[*][*]" shows it as it is.
    setWindowTitle(listWindowTitle(name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void TForm1::DisplayHint(const QString& hint)
{
    statusBar()->showMessage(hint);
}

void TForm1::X1Click()
{
    close();
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        fitFrameOnce();
    // Back from another window, where the medium may have been pulled out or changed.
    if (event->type() == QEvent::WindowActivate)
        platform::ui::guarded([this] { m_transfer->refreshVerdict(); });
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Width and Height are the outer size: the frame comes off the stored size once its thickness is
// known. Some platforms know it at show, others only when the window manager has framed the
// window and moves or resizes it.
void TForm1::fitFrameOnce()
{
    if (m_frameFitted || !m_outerSize.isValid() || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame == QSize(0, 0))
        return;
    m_frameFitted = true;
    // A window shown maximised keeps the size the desktop gives it.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(m_outerSize - frame);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitFrameOnce();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing during a run (終了する, the close box, Alt+F4) stops it after the file in hand, as 中止
    // does; the window closes, its settings written, once the run has ended.
    if (m_transfer->isRunning()) {
        m_closeWhenIdle = true;
        m_transfer->requestStop();
        event->ignore();
        return;
    }
    bool saved = false;
    platform::ui::guarded([&] {
        FormClose();
        saved = true;
    });
    if (saved)
        event->accept();
    else
        event->ignore();
}

// The session or the terminal asks the program to end (SIGTERM, SIGHUP, Ctrl+C): it ends as by
// the close box, settings written. An open dialog is closed first, as Esc closes it; a transfer
// stops after its current file, and the window closes once the run has ended.
void TForm1::closeOnRequest()
{
    m_closeWhenIdle = true;
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::FormClose()
{
    SaveSettings();
}

void TForm1::holdCommands(bool active)
{
    m_commands.hold(active);
    if (!active && m_closeWhenIdle)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// Files handed over by a file manager: dropped onto the main window, or opened with the program.

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !m_transfer->isRunning())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (m_transfer->isRunning())
        return;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    event->acceptProposedAction();
    platform::ui::guarded([&] { WMDropFiles(paths); });
}

// Every dropped item counts; each is handed to AddFile, which keeps only MP3 files. An error ends
// the loop: the rows added before it stay, the items after it are not added.
// A playlist among them replaces the list first (one at a time: further ones are named as not
// loaded), and the other files are added after its songs.
void TForm1::WMDropFiles(const QStringList& paths)
{
    QStringList playlists;
    QStringList files;
    for (const QString& path : paths)
        (isPlaylistPath(path) ? playlists : files) << path;
    if (playlists.isEmpty()) {
        statusBar()->showMessage(QString::number(paths.size()));
    } else {
        if (!m_trackList->playlists().loadPlaylist(playlists.constFirst()))
            return;
        if (playlists.size() > 1) {
            QString names;
            for (qsizetype i = 1; i < playlists.size(); ++i)
                names += QLatin1Char('\n') + playlists[i];
            platform::ui::MessageDlg(
                QStringLiteral("プレイリストは一度に1つだけ読み込めます。次のプレイリストは読み込んでいません。")
                    + names,
                platform::ui::MsgDlgType::Warning, platform::ui::mbOK);
        }
    }
    for (const QString& path : files)
        m_trackList->AddFile(path);
}

// Files named on the command line, which is how "open with" hands them over: a single list file is
// read as 読み込み reads it; anything else goes the way of a drop, playlists included.
void TForm1::OpenFiles(const QStringList& files)
{
    QStringList paths;
    for (const QString& file : files)
        paths << QDir::cleanPath(QDir::current().absoluteFilePath(file));
    platform::ui::guarded([&] {
        if (paths.size() == 1 && isListFilePath(paths.constFirst()))
            m_trackList->listFiles().ReadList(paths.constFirst());
        else if (!paths.isEmpty())
            WMDropFiles(paths);
    });
}

// The settings file: read at start-up, written when the main window closes.

namespace {

const QString kForm = QStringLiteral("Form");
// Farther than any screen reaches, and far from where window arithmetic overflows.
constexpr int kFarthest = 1000000;

} // namespace

void TForm1::LoadSettings()
{
    const platform::fs::IniFile ini(platform::settingsFileName());
    // Applied as read, with no test that the window lands on a screen; only numbers no screen could
    // hold are brought into a range where the window's arithmetic cannot overflow.
    const auto position = [](int v) { return std::clamp(v, -kFarthest, kFarthest); };
    const auto extent = [](int v) { return std::clamp(v, 0, kFarthest); };
    move(x(), position(ini.readInteger(kForm, QStringLiteral("Top"), 0)));
    move(position(ini.readInteger(kForm, QStringLiteral("Left"), 0)), y());
    resize(extent(ini.readInteger(kForm, QStringLiteral("Width"), 870)), height());
    resize(width(), extent(ini.readInteger(kForm, QStringLiteral("Height"), 640)));
    // Width and Height are the outer size; the frame is subtracted once the window has one.
    m_outerSize = size();

    m_settings = Options::read(ini);

    Edit1->setText(m_settings.TransDrive);
    m_options->applyToolMenuRule();
}

void TForm1::SaveSettings()
{
    platform::fs::IniFile ini(platform::settingsFileName());
    // The frame's position and the outer size, the terms they are read back in, so that the window
    // neither creeps by its title bar nor grows by its frame at every start.
    const QSize frame = frameGeometry().size() - this->size();
    QPoint position = pos();
    QSize size = frameGeometry().size();
    if (isMinimized() && normalGeometry().isValid()) {
        position = normalGeometry().topLeft() - (geometry().topLeft() - pos());
        size = normalGeometry().size() + frame;
    }
    ini.writeInteger(kForm, QStringLiteral("Top"), position.y());
    ini.writeInteger(kForm, QStringLiteral("Left"), position.x());
    ini.writeInteger(kForm, QStringLiteral("Width"), size.width());
    ini.writeInteger(kForm, QStringLiteral("Height"), size.height());

    m_settings.write(ini);

    if (m_printDialog) {
        try {
            m_printDialog->settings().write(ini);
        } catch (const platform::ConvertError&) {
            // Everything before the margin reaches the file; the conversion error then ends the close.
            ini.updateFile();
            throw;
        }
    }
    ini.updateFile();
}
