// The printing controller on its own: rows, the print settings dialog and the list's name, with
// nothing of the main window. The page goes to a PDF file, read back with pdftotext.
#include "printing/PrintingController.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QPushButton>

#include "platform/ui/Printer.h"
#include "printing/UPrint.h"
#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogHost.h"
#include "tracklist/TrackRows.h"

namespace {

// Sets the controller up with real rows and a real dialog, while a scripted host answers the
// dialog. The printer is shared by the whole process, so the fixture points it at its own PDF and
// lets go of it afterwards.
class PrintingFeature : public ::testing::Test {
protected:
    PrintingFeature()
    {
        // Called by hand, as no main window is there to do it.
        dialog.FormCreate();
        platform::ui::printer().setOutputFormat(QPrinter::PdfFormat);
        platform::ui::printer().setOutputFileName(pdf);
    }
    // Runs before the members go, so the shared printer does not keep a path into the deleted
    // folder.
    ~PrintingFeature() override { platform::ui::printer().setOutputFileName(QString()); }

    QString printed() const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    ScriptedDialogHost dialogs;
    fixtures::ProgramHome home;
    QTemporaryDir out;
    // The order of the members counts: this path needs out, the dialog needs its parent window,
    // and the controller, built last and destroyed first, refers to rows and dialog.
    QString pdf = out.path() + QStringLiteral("/list.pdf");
    QWidget window;
    TrackRows rows;
    TOKBottomDlg dialog{&window};
    PrintingController controller{rows, dialog, nullptr};
};

TEST_F(PrintingFeature, TheListPrintsUnderItsName)
{
    rows.append({QStringLiteral("a.mp3"),
                 {QStringLiteral("228"), QStringLiteral("/m/a.mp3"), QStringLiteral("Yamada"), QStringLiteral("Album"),
                  QStringLiteral("7"), QStringLiteral("Spring"), QStringLiteral("Pop")},
                 228});
    controller.setListName(QStringLiteral("/lists/my.best.mpl"));
    // Queued first, because P2Click returns only after the dialog has been answered.
    dialogs.answerDialog(QStringLiteral("OKBottomDlg"), [&](QDialog&) { dialog.OKBtn->click(); });
    controller.P2Click();
    // Dropping empty lines puts the first row at index 1 whatever gap is left under the title.
    const QStringList lines = printed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << printed().toStdString();
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("my.best"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Spring / Yamada"))) << lines[1].toStdString();
}

TEST_F(PrintingFeature, AnEmptyListOpensNoDialogAndPrintsNothing)
{
    controller.P2Click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
