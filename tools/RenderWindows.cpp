// Renders the program's windows offscreen to PNG files, so that anyone can look at them without a
// display: norva_render OUTPUT_FOLDER
#include "app/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/Startup.h"
#include "options/UAbout.h"
#include "options/UOption.h"
#include "platform/text/Codec.h"
#include "platform/ui/IcoWriter.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WaitLoop.h"
#include "printing/PrintingController.h"
#include "printing/UPrint.h"
#include "resources/Images.h"
#include "support/Fixtures.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"
#include "transfer/TransferController.h"
#include "transfer/TransferServices.h"
#include "transfer/medium/OrderCheck.h"
#include "transfer/medium/Unit3.h"
#include "transfer/run/Unit2.h"

namespace {

// Writes an MP3 file whose tag texts are encoded as CP932, so the Japanese titles go through the
// program's own decoding. The number passed on as length grows with the track, 8000 for track 1
// and 16000 for track 3, so the rows differ.
QString writeTaggedMp3(const QString& folder, const QString& name, const QString& title, const QString& artist,
                       const QString& album, int track, int genre)
{
    fixtures::Tag tag;
    tag.title = platform::text::encodeCp932(title);
    tag.artist = platform::text::encodeCp932(artist);
    tag.album = platform::text::encodeCp932(album);
    tag.year = "2004";
    tag.track = track;
    tag.genre = genre;
    return fixtures::writeMp3(folder, name, 4000 * (track + 1), &tag);
}

void save(QWidget* widget, const QString& path)
{
    // grab() paints the widget into a pixmap without reading the screen, so it works offscreen
    // too. The file extension selects the image format.
    widget->grab().save(path);
}

// The main window after a run: the rows (red where a file did not arrive) and the status bar.
void saveStatus(const QString& path)
{
    // Scaled to three quarters: a window 800 pixels wide gives a picture 600 wide.
    Form1->grab()
        .scaled(Form1->width() * 3 / 4, Form1->height() * 3 / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(path);
}

} // namespace

// Takes the pictures in one pass over one set of windows, so each step starts from what the one
// before left in the list, the status bar and the services. Pending events are processed before
// most pictures, because a window just shown or changed has not been laid out and painted yet.
int main(int argc, char** argv)
{
    // QApplication picks its platform plugin while it is constructed, so this has to come first. A
    // platform or display already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    setUpApplication();
    // Declared before the windows are created and alive until main returns, so the folder outlasts
    // them.
    const fixtures::ProgramHome home;
    // The pointer is kept here as well as handed to the windows, so that functions replaced
    // further down reach the windows already created.
    const auto services = std::make_shared<TransferServices>(liveTransferServices());
    createWindows(services);
    Form1->show();
    QApplication::processEvents();
    save(Form1, out + QStringLiteral("/main-empty.png"));

    QDir().mkpath(home.path() + QStringLiteral("/music"));
    const QString music = home.path() + QStringLiteral("/music");
    Form1->trackList().AddFile(writeTaggedMp3(music, QStringLiteral("01 春の小川.mp3"), QStringLiteral("春の小川"),
                                              QStringLiteral("山田花子"), QStringLiteral("日本の歌"), 1, 146));
    Form1->trackList().AddFile(writeTaggedMp3(music, QStringLiteral("02 さくらさくら.MP3"),
                                              QStringLiteral("さくらさくら"), QStringLiteral("東京合唱団"),
                                              QStringLiteral("日本の歌"), 2, 145));
    Form1->trackList().AddFile(writeTaggedMp3(music, QStringLiteral("03 Blue Train.mp3"), QStringLiteral("Blue Train"),
                                              QStringLiteral("John Coltrane"), QStringLiteral("Blue Train"), 3, 8));
    // A file without a tag, for the row that has no title or artist to show.
    const QString plain = fixtures::writeMp3(music, QStringLiteral("04 タグなし.mp3"), 5000);
    Form1->trackList().AddFile(plain);
    Form1->Edit1->setText(QDir::tempPath());
    Form1->trackList().selectRow(1);
    QApplication::processEvents();
    save(Form1, out + QStringLiteral("/main-rows.png"));

    // A run in progress: the dialog as it stands during the third of four copies.
    QTemporaryDir destination;
    Form1->Edit1->setText(destination.path());
    Form1->settings().TransWait = 0;
    int pass = 0;
    // Called between files, which makes it the place to photograph the dialog while T2Click is
    // still busy. Four rows at 150 ms keep it up for about 0.6 seconds.
    services->copying.wait = [&](int) {
        platform::ui::sleepExcludingUserInput(150);
        if (++pass == 3) {
            save(Form2, out + QStringLiteral("/transfer-progress.png"));
            // The offscreen platform has no real screen contents to grab, so this second picture
            // is left out there.
            if (QGuiApplication::platformName() != QLatin1String("offscreen"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(out + QStringLiteral("/transfer-screen.png"));
        }
    };
    Form1->transfer().transferCommand().T2Click();
    QApplication::processEvents();
    saveStatus(out + QStringLiteral("/status-not-fat.png"));

    // What the end of a run says on a FAT medium, for each outcome.
    const auto report = [](int copied, int outOfOrder, std::vector<int> notArrived) {
        // Builds a report by hand, so the sentences for a FAT medium can be shown without one. All
        // copied files count as present and in place.
        OrderReport made;
        made.copied = made.copiedInPlace = made.present = copied;
        made.outOfOrder = outOfOrder;
        made.orderChecked = true;
        made.notArrived = std::move(notArrived);
        return made;
    };
    const struct {
        const char* file;
        OrderReport report;
    } outcomes[] = {
        {"status-in-order.png", report(4, 0, {})},
        {"status-out-of-order.png", report(4, 2, {})},
        {"status-not-arrived.png", report(3, 0, {3})},
    };
    for (const auto& outcome : outcomes) {
        Form1->statusBar()->showMessage(orderSentence(outcome.report, OrderRemedy::Update));
        Form1->Rows->markNotArrived(outcome.report.notArrived);
        QApplication::processEvents();
        saveStatus(out + QLatin1Char('/') + QString::fromLatin1(outcome.file));
    }
    // An empty list takes the red marks away, so they do not show in the pictures that follow.
    Form1->Rows->markNotArrived({});

    // Putting the destination back in list order: the question, then the status bar afterwards
    // (the folder here is an ordinary one; it is read back as a FAT medium holds it afterwards)
    services->orderCheck.keepsEntryOrder = [](const QString&) { return true; };
    // Answers with the captions in their current row order, read at the time of the call, so the
    // check finds the destination in list order.
    services->orderCheck.list = [](const QString&) {
        QStringList names;
        for (int row = 0; row < Form1->Rows->count(); ++row)
            names << Form1->Rows->row(row).caption;
        return names;
    };
    // Queued before N15Click, because that call does not return while its question is open. The
    // timer fires inside the question's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        save(box, out + QStringLiteral("/reorder-question.png"));
        // Without this click the question would stay open and the program would never get past
        // N15Click.
        box->buttons().constFirst()->click();
    });
    Form1->transfer().reorderCommand().N15Click();
    QApplication::processEvents();
    saveStatus(out + QStringLiteral("/status-after-reorder.png"));

    OKBottomDlg->show();
    QApplication::processEvents();
    save(OKBottomDlg, out + QStringLiteral("/print-settings.png"));
    OKBottomDlg->hide();

    // The dialog is filled before it is shown, so the picture has the current settings in it.
    OptionBox->setOptions(Form1->settings());
    OptionBox->show();
    QApplication::processEvents();
    save(OptionBox, out + QStringLiteral("/options.png"));
    OptionBox->hide();

    // The folder is set first, so the window comes up with the songs written above.
    Form3->setFolder(music);
    Form3->show();
    QApplication::processEvents();
    save(Form3, out + QStringLiteral("/check-destination.png"));
    Form3->hide();

    // A printed page, into a PDF file, and the icon file the autorun command writes.
    platform::ui::printer().setOutputFormat(QPrinter::PdfFormat);
    platform::ui::printer().setOutputFileName(out + QStringLiteral("/printed-list.pdf"));
    // Same arrangement as for the reorder question: P2Click waits for the print dialog, and the
    // timer presses its OK button.
    QTimer::singleShot(0, OKBottomDlg, [] { OKBottomDlg->OKBtn->click(); });
    Form1->printing().P2Click();
    QFile icon(out + QStringLiteral("/Norva.ico"));
    if (icon.open(QIODevice::WriteOnly))
        icon.write(platform::ui::icoFile16Colors(programIcon().pixmap(32, 32).toImage()));
    icon.close();

    AboutBox->show();
    QApplication::processEvents();
    save(AboutBox, out + QStringLiteral("/about.png"));
    AboutBox->hide();
    // Widgets must be gone before the QApplication is, and app is destroyed only when main
    // returns.
    destroyWindows();
    return 0;
}
