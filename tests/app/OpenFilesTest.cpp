// Files named on the command line, as a file manager's "open with" hands them over, and the
// options the program answers on the terminal.
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>

#include "platform/text/AnsiWidth.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"

namespace {

// Starts the program before each test, so that OpenFiles() is called on a finished window, with
// whatever files the test has made by then.
class OpenFiles : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }
};

// Four paths are handed over and two are added: the suffix is compared without regard to case, so
// b.MP3 counts, while the text file and the list are passed over. The status bar shows 4, the
// number of paths given. The title stays 新規 because l.mpl was not opened as a list.
TEST_F(OpenFiles, MusicFilesAreAddedAsADropAddsThem)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString b = song(QStringLiteral("b.MP3"));
    const QString notes = fixtures::writeFile(music.path(), QStringLiteral("notes.txt"), "x");
    const QString list = fixtures::writeFile(music.path(), QStringLiteral("l.mpl"), a.toUtf8());
    form->OpenFiles({a, notes, list, b});
    EXPECT_EQ(paths(), (QStringList{a, b})) << "a list among other files is passed over, as in a drop";
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("4"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - 新規"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：2　サイズ合計：2,256 byte"));
}

// The list names b before a, so the expected order can only come from the file and not from
// sorting. old.mp3 disappears, and the second round again leaves two rows: loading replaces the
// rows instead of adding to them. That round also shows that the suffix may be in capitals.
TEST_F(OpenFiles, ASingleListIsReadAsTheLoadCommandReadsIt)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString b = song(QStringLiteral("b.mp3"));
    form->trackList().AddFile(song(QStringLiteral("old.mp3")));
    for (const QString& name : {QStringLiteral("l.mpl"), QStringLiteral("UPPER.MPL")}) {
        fixtures::writeFile(music.path(), name, (b + QStringLiteral("\r\n") + a + QStringLiteral("\r\n")).toUtf8());
        form->OpenFiles({music.path() + QLatin1Char('/') + name});
        EXPECT_EQ(paths(), (QStringList{b, a})) << name.toStdString();
        EXPECT_EQ(form->trackList().listFileName(), music.path() + QLatin1Char('/') + name);
    }
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - UPPER"));
}

TEST_F(OpenFiles, RelativeNamesAreTakenFromTheCurrentFolder)
{
    const QString a = song(QStringLiteral("a.mp3"));
    fixtures::writeFile(music.path(), QStringLiteral("l.mpl"), a.toUtf8());
    const QString before = QDir::currentPath();
    QDir::setCurrent(music.path());
    form->OpenFiles({QStringLiteral("./l.mpl")});
    // The folder is put back before the checks, so the name kept by the list must already be
    // absolute by then, with the leading ./ resolved.
    QDir::setCurrent(before);
    EXPECT_EQ(form->trackList().listFileName(), music.path() + QStringLiteral("/l.mpl"));
    EXPECT_EQ(paths(), QStringList{a});
}

// A list that does not exist gives one box with its full path, and the rows stay empty.
TEST_F(OpenFiles, AMissingFileGetsTheErrorsOfItsCommand)
{
    const QString gone = music.path() + QStringLiteral("/gone.mpl");
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    form->OpenFiles({gone});
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].message.text, QStringLiteral("ファイル %1 は開けません.").arg(gone));
    EXPECT_EQ(form->Rows->count(), 0);
}

// The program itself, without a display: what it says on the terminal and how it ends.
TEST(CommandLine, OptionsAnswerOnTheTerminalWithoutADisplay)
{
    // One run of the program. For exit code 0 the output has to begin with out, so a case may give
    // just the first words, as -h does; for another code the output has to be empty. error may
    // stand anywhere in standard error.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString out;   // standard output, as a whole or its start
        QString error; // part of standard error
    };
    const Case cases[] = {
        {{QStringLiteral("--version")}, 0, QStringLiteral("ノルヴァ 1.11\n"), {}},
        {{QStringLiteral("-v")}, 0, QStringLiteral("ノルヴァ 1.11\n"), {}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
         0,
         QStringLiteral("ノルヴァ 1.11\n"),
         {}},
        // The descriptions stand in one column on a terminal, where ファイル takes eight columns.
        {{QStringLiteral("--help")},
         0,
         QStringLiteral("使い方: norva [オプション] [ファイル...]\n"
                        "ノルヴァ — MP3ファイルをリストの順にメディアへ転送します。\n\n"
                        "オプション:\n"
                        "  -h, --help     使い方を表示して終了します。\n"
                        "  -v, --version  バージョン情報を表示して終了します。\n\n"
                        "引数:\n"
                        "  ファイル       追加するMP3、読み込むリスト(*.mpl)やプレイリスト。\n"),
         {}},
        {{QStringLiteral("-h"), QStringLiteral("a.mp3")}, 0, QStringLiteral("使い方: "), {}},
        {{QStringLiteral("--no-such-option")}, 1, {}, QStringLiteral("'no-such-option' は未知のオプションです。")},
    };
    for (const Case& c : cases) {
        QProcess norva;
        // The rest of the environment is inherited; only the variables that could lead Qt to a
        // display or choose a platform plugin are taken out. An option that was answered only
        // after the connection to a display would fail here.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        norva.setProcessEnvironment(environment);
        norva.start(QStringLiteral(NORVA_PROGRAM), c.arguments);
        // Stops the test if the program hangs, for instance by opening a window instead of ending;
        // the exit code and output read below have a meaning only after it has ended.
        ASSERT_TRUE(norva.waitForFinished(30000)) << c.arguments.join(QLatin1Char(' ')).toStdString();
        const QString out = QString::fromUtf8(norva.readAllStandardOutput());
        const QString error = QString::fromUtf8(norva.readAllStandardError());
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        // Checked apart from the exit code, because a crashed process has no meaningful exit code.
        EXPECT_EQ(norva.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(norva.exitCode(), c.exitCode) << what << "\n" << error.toStdString();
        if (c.exitCode == 0)
            EXPECT_TRUE(out.startsWith(c.out)) << what << ": " << out.toStdString();
        else
            EXPECT_TRUE(out.isEmpty()) << what;
        // A terminal of 80 columns shows every line whole, a wide character taking two.
        for (const QString& line : out.split(QLatin1Char('\n')))
            EXPECT_LE(platform::text::ansiWidth(line), 80) << line.toStdString();
        EXPECT_TRUE(error.contains(c.error)) << what << ": " << error.toStdString();
    }
}

} // namespace

namespace {

// Without a display the program says so in one line of its own and ends with status 1, before Qt
// writes anything: no display named, and a display that cannot be opened.
TEST(CommandLine, WithoutADisplayOneLineAndStatusOne)
{
    // The first round leaves DISPLAY unset, the second names a display on which no server is
    // expected. Both must end in the same way.
    for (const QString& display : {QString(), QStringLiteral(":987")}) {
        SCOPED_TRACE(display.toStdString());
        QProcess norva;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // If this were inherited from the test run, for example as offscreen, Qt would start
        // without a display and the message would never come.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        norva.setProcessEnvironment(environment);
        norva.start(QStringLiteral(NORVA_PROGRAM), {});
        ASSERT_TRUE(norva.waitForFinished(30000));
        const QString error = QString::fromUtf8(norva.readAllStandardError());
        EXPECT_EQ(norva.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
        EXPECT_EQ(norva.exitCode(), 1);
        EXPECT_TRUE(error.startsWith(QStringLiteral("norva: 画面（ディスプレイ）に接続できない")))
            << error.toStdString();
        // Exactly one line break means the program's own line and nothing after it, such as Qt's
        // message about a platform plugin that could not be loaded.
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
    }
}

} // namespace
