// Printing the list into a PDF file, read back with pdftotext.
#include <QFontMetrics>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/Printer.h"
#include "platform/ui/SpinEdit.h"
#include "printing/UPrint.h"
#include "support/WindowFixture.h"

namespace {

QString pdfText(const QString& pdf, bool layout)
{
    QProcess process;
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    process.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ListPrinting : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        pdf = music.path() + QStringLiteral("/out.pdf");
        QPrinter& printer = platform::ui::printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    void TearDown() override
    {
        platform::ui::printer().setOutputFileName(QString());
        WindowTest::TearDown();
    }
    void song(const char* file, const char* title, const char* artist, int track)
    {
        const fixtures::Tag tag{title, artist, "Album", "2004", "", track, 13};
        form->trackList().AddFile(fixtures::writeMp3(music.path(), QString::fromUtf8(file), 500, &tag));
    }
    // Prints through the command, confirming the print settings dialog with 印刷開始 or not; the
    // error boxes that follow are answered with OK.
    void print(bool confirm = true, int errorBoxes = 0)
    {
        dialogs.answerDialog(QStringLiteral("OKBottomDlg"),
                             [confirm](QDialog&) { (confirm ? OKBottomDlg->OKBtn : OKBottomDlg->CancelBtn)->click(); });
        for (int i = 0; i < errorBoxes; ++i)
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("ToolButton16");
    }
    // The top of the first word on the first page that starts with text, in points.
    double wordTop(const QString& text) const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        process.waitForFinished(60000);
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral(">") + text)) {
                const qsizetype at = line.indexOf(QStringLiteral("yMin=\""));
                return line.mid(at + 6, line.indexOf(QLatin1Char('"'), at + 6) - at - 6).toDouble();
            }
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return 0;
    }
    // Three rows, and a margin that leaves room for one list line below it, not for two: the title
    // alone on the first page, then one page a line.
    void threeSongsOnePagePerLine()
    {
        for (int i = 0; i < 3; ++i)
            song(QStringLiteral("%1.mp3").arg(i).toUtf8().constData(), "T", "A", i);
        QPrinter& printer = platform::ui::printer();
        const int bottom = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height());
        QFont listFont(OKBottomDlg->Edit3->text());
        listFont.setPixelSize(qRound(9 * printer.logicalDpiY() / 72.0));
        const int lineHeight = QFontMetrics(listFont, &printer).height();
        OKBottomDlg->CSpinEdit1->setText(QString::number(bottom - lineHeight - lineHeight / 2));
    }
    int pages() const { return static_cast<int>(pdfText(pdf, false).count(QLatin1Char('\f'))); }
    QString pdf;
};

TEST_F(ListPrinting, TheTitleThenOneLinePerRow)
{
    song("a.mp3", "Spring", "Yamada", 7);
    song("b.mp3", "Autumn", "Suzuki", 12);
    form->trackList().AddFile(fixtures::writeMp3(music.path(), QStringLiteral("untagged.mp3"), 500));
    print();
    const QStringList lines = pdfText(pdf, true).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("新規"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("001"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Spring / Yamada")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("(Album")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("- 007)")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("002")) && lines[2].contains(QStringLiteral("- 012)")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("untagged.mp3 /")) && lines[3].contains(QStringLiteral("- 000)")))
        << "a row without a tag prints its file name";
    EXPECT_EQ(pages(), 1);
    // One empty list line between the title and the first row: the gap from the title's top to the
    // first row's is the title's height and two list lines, the rows follow one list line apart.
    const double title = wordTop(QStringLiteral("新規"));
    const double first = wordTop(QStringLiteral("001"));
    const double step = wordTop(QStringLiteral("002")) - first;
    EXPECT_GT(step, 0);
    EXPECT_GT(first - title, 2 * step);
    EXPECT_LT(first - title, 4 * step);
}

TEST_F(ListPrinting, TheTitleIsTheListNameWithoutItsLastExtension)
{
    song("a.mp3", "Spring", "Yamada", 1);
    form->trackList().setListFileName(music.path() + QStringLiteral("/my.best.mpl"));
    print();
    EXPECT_EQ(pdfText(pdf, true).split(QLatin1Char('\n')).value(0).trimmed(), QStringLiteral("my.best"));
}

TEST_F(ListPrinting, AMarginSoLargeThatEachLineGetsItsOwnPage)
{
    threeSongsOnePagePerLine();
    print();
    EXPECT_EQ(pages(), 4) << "the title alone, then one page a line";
}

TEST_F(ListPrinting, NothingIsPrintedForAnEmptyListACancelOrAMarginThatIsNoNumber)
{
    trigger("P2"); // an empty list: not even the dialog opens
    EXPECT_FALSE(OKBottomDlg->isVisible());
    EXPECT_FALSE(QFile::exists(pdf));
    song("a.mp3", "T", "A", 1);
    print(false);
    EXPECT_FALSE(QFile::exists(pdf));
    OKBottomDlg->CSpinEdit1->setText(QStringLiteral("x"));
    print(true, 1);
    EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("'x' は整数ではありません."));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(OKBottomDlg->CSpinEdit1->text(), QStringLiteral("x")) << "the dialog keeps its values";
}

// A print that cannot start says so, and the next one, with a file chosen in the printer setup,
// prints: the failure leaves nothing behind that refuses new settings.
TEST_F(ListPrinting, AFailedPrintDoesNotBreakTheNextOne)
{
    song("a.mp3", "Spring", "Yamada", 1);
    const struct {
        const char* why;
        QString outputFile;
    } failures[] = {
        {"PDF output with no file", QString()},
        {"a file that cannot be made", music.path() + QStringLiteral("/no/such/folder/out.pdf")},
    };
    for (const auto& c : failures) {
        platform::ui::printer().setOutputFileName(c.outputFile);
        print(true, 1);
        EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("使用できるプリンタがありません.")) << c.why;

        dialogs.answerDialog(QStringLiteral("OKBottomDlg"), [this](QDialog&) {
            dialogs.answerPrinterSetup(true, [this](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
            });
            OKBottomDlg->Button3->click();
            OKBottomDlg->OKBtn->click();
        });
        trigger("ToolButton16");
        EXPECT_TRUE(pdfText(pdf, true).contains(QStringLiteral("Spring / Yamada"))) << c.why;
        QFile::remove(pdf);
    }
}

// The pages asked for in the printer setup are the pages printed; sizes a hand-edited settings
// file can hold print as large as the page allows, not as a 1-pixel line.
TEST_F(ListPrinting, ThePageRangeAndSizesBeyondReason)
{
    threeSongsOnePagePerLine();
    QPrinter& printer = platform::ui::printer();
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
    print();
    EXPECT_EQ(pages(), 2) << "pages 2 and 3 of 4";
    EXPECT_TRUE(pdfText(pdf, false).contains(QStringLiteral("001")));
    EXPECT_FALSE(pdfText(pdf, false).contains(QStringLiteral("新規"))) << "the title is on page 1";
    QFile::remove(pdf);
    platform::ui::printer().setPageRanges(QPageRanges::fromString(QStringLiteral("9")));
    print();
    EXPECT_FALSE(QFile::exists(pdf)) << "a range beyond the last page prints nothing";
    platform::ui::printer().setPageRanges(QPageRanges());

    OKBottomDlg->CSpinEdit1->setText(QStringLiteral("0"));
    OKBottomDlg->Edit2->setText(QStringLiteral("2000000"));
    print();
    EXPECT_EQ(pages(), 2) << "the title fills the first page instead of shrinking to a pixel";
}

} // namespace
