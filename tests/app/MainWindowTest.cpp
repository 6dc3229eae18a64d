/*
 * Checks the main window as the user meets it: its first state, the places of its controls,
 * titles, captions, status bar and closing. Each test calls start() itself, because some have to
 * prepare something before the window exists, such as the current folder. After that the tests
 * read the controls through form. Boxes are not shown to anyone: an answer is queued in dialogs
 * before the step that opens one, and dialogs.asked() then tells what was asked.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "app/SentenceBar.h"
#include "platform/fs/IniFile.h"
#include "platform/ui/ProgressMeter.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"

namespace {

class MainWindow : public WindowTest {};

// Reads the palette, so a colour can be checked without drawing the widget.
QColor textColor(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

// With no destination entered the type reads unknown, the free space 0 and the label is red. The
// tool item is both hidden and disabled but already has its fallback caption.
TEST_F(MainWindow, FirstStartWithoutASettingsFile)
{
    start();
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->size(), QSize(870, 640));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - 新規"));
    EXPECT_EQ(form->statusBar()->currentMessage(), QString());
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：0　サイズ合計：0 byte"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("種類：unknown  空き容量：0 byte"));
    EXPECT_EQ(textColor(form->Label3), QColor(255, 0, 0));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Status"));
    EXPECT_EQ(form->ProgressBar1->max(), 100);
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_FALSE(form->Tool1->isVisible());
    EXPECT_FALSE(form->Tool1->isEnabled());
    EXPECT_EQ(form->Tool1->text(), QStringLiteral("Toolを起動する"));
    EXPECT_EQ(form->trackList().listFileName(), home->path() + QStringLiteral("/新規.mpl"));
}

// The controls sit where the form has always put them: the list, then the totals panel, then the
// destination bar at the foot of the window, each control at its place in its panel.
TEST_F(MainWindow, ControlsKeepTheirPlaces)
{
    start();
    // The layouts give the controls their final places only once the window is shown and its
    // events are handled.
    form->show();
    QCoreApplication::processEvents();
    // Gives a control's rectangle in window coordinates. A name that is not found gives a null
    // rectangle, so the comparisons fail instead of the test crashing.
    const auto at = [&](const char* name) {
        const QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        return w ? QRect(w->mapTo(form, QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect list = at("ListView1"), totals = at("Panel2"), bar = at("Panel1");
    // QRect::bottom() is the last row inside the rectangle, so the + 1 means that the panels touch
    // without gap or overlap: a list covering rows 0 to 99 has bottom 99, and the totals start at
    // 100.
    EXPECT_EQ(totals.top(), list.bottom() + 1);
    EXPECT_EQ(bar.top(), totals.bottom() + 1);
    EXPECT_EQ(totals.height(), 30);
    EXPECT_EQ(bar.height(), 31);
    EXPECT_EQ(totals.width(), form->width());
    // These places are relative to the bar and are shifted by its corner before comparing, so
    // Edit1 is expected 48 pixels right of the bar's left edge and 4 below its top.
    const std::pair<const char*, QRect> inBar[] = {
        {"Edit1", {48, 4, 273, 20}},
        {"Button1", {328, 4, 49, 22}},
        {"SpeedButton1", {792, 4, 23, 22}},
        {"SpeedButton2", {824, 4, 23, 22}},
    };
    for (const auto& [name, rect] : inBar)
        EXPECT_EQ(at(name), rect.translated(bar.topLeft())) << name;
    EXPECT_EQ(at("Label2").topLeft(), bar.topLeft() + QPoint(8, 8));
    EXPECT_EQ(at("Label3").topLeft(), bar.topLeft() + QPoint(400, 8));
    EXPECT_EQ(at("Label1").topLeft(), totals.topLeft() + QPoint(8, 8));
    EXPECT_EQ(at("ProgressBar1").size(), QSize(150, 17));
    // Only the height at which the progress bar and Label4 stand is fixed here, not their
    // horizontal place.
    EXPECT_EQ(at("ProgressBar1").top(), totals.top() + 6);
    EXPECT_EQ(at("Label4").top(), totals.top() + 8);
}

TEST_F(MainWindow, TheListNameLiesInTheProgramFolderWhateverTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    // The folder is changed just around start() and put back before the check, so later tests do
    // not inherit it.
    QDir::setCurrent(music.path());
    start();
    QDir::setCurrent(before);
    EXPECT_EQ(form->trackList().listFileName(), home->path() + QStringLiteral("/新規.mpl"));
}

TEST_F(MainWindow, TitleRule)
{
    start();
    // The folder and the last suffix are dropped, nothing more: My.List.mpl keeps its inner dot,
    // and the dot of the folder a.b is not mistaken for the start of a suffix.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/My.List.mpl", "ノルヴァ - My.List"},
        {"/x/list", "ノルヴァ - list"},
        {"/a.b/新規.mpl", "ノルヴァ - 新規"},
    };
    for (const auto& [name, title] : cases) {
        form->trackList().setListFileName(QString::fromUtf8(name));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(title));
    }
}

TEST_F(MainWindow, CommandMapCaptionsHintsAndImages)
{
    start();
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        bool image;
    } cases[] = {
        {"MP31", "MP3ファイルをリストに追加する(&A)...", "MP3ファイルを転送リストに追加します。", true},
        {"U1", "順番を１つ上にする(&U)", "リスト中で選択されているMP3ファイルの順番を１つ上に移動します。", true},
        {"X1", "終了する(&X)", "ノルヴァを終了します。", false},
        {"C2", "転送先を変更する(&C)...", "転送先を別の場所に切り替えます。", false},
        {"N10", "バージョン情報(&A)", "バージョン情報を表示する", false},
        {"ToolButton6", "", "順番を１つ上にする", true},
        {"ToolButton7", "", "順番を１つ下にする", true},
        {"ToolButton16", "", "リストを印刷する", true},
    };
    for (const auto& c : cases) {
        const auto* action = form->findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        // An empty text in the table means that the caption is not compared, as for the tool
        // buttons; their hint, image and missing shortcut are still checked.
        if (*c.text) {
            EXPECT_EQ(action->text(), QString::fromUtf8(c.text)) << c.name;
        }
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.hint)) << c.name;
        EXPECT_EQ(!action->icon().isNull(), c.image) << c.name;
        EXPECT_TRUE(action->shortcut().isEmpty()) << c.name;
    }
    const auto* up = form->findChild<QAction*>(QStringLiteral("ToolButton6"));
    EXPECT_EQ(up->toolTip(), QStringLiteral("順番を１つ上にする"));
    const QStringList menus = {QStringLiteral("ファイル操作(&F)"), QStringLiteral("転送先操作(&D)"),
                               QStringLiteral("ツール(&T)"), QStringLiteral("ヘルプ(&H)")};
    QStringList shown;
    for (QAction* a : form->menuBar()->actions())
        shown << a->text();
    EXPECT_EQ(shown, menus);
    // Separators are actions too and must be left out to get the number of real buttons.
    int buttons = 0;
    for (QAction* a : form->ToolBar1->actions())
        buttons += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(buttons, 12);
}

TEST_F(MainWindow, TheListViewIsLaidOutAsDesigned)
{
    start();
    // The widths add up to 866, just inside the default window width of 870.
    const int widths[] = {150, 76, 200, 120, 120, 30, 120, 50};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(form->ListView1->columnWidth(c), widths[c]);
    EXPECT_EQ(form->Rows->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("サイズ(byte)"));
    EXPECT_EQ(form->ListView1->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(form->ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(form->ListView1->showGrid());
}

TEST_F(MainWindow, HintsGoToTheStatusBarAndReplaceTheDropCount)
{
    start();
    // The number shown counts the paths dropped, not the files added: none of these three ends in
    // .mp3, and the bar still says 3.
    form->WMDropFiles({QStringLiteral("/nothing.txt"), QStringLiteral("/nothing2.txt"), QStringLiteral("/n3")});
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("3"));
    // Qt sends this event when the pointer comes to an action with a status tip, and one with an
    // empty tip when it leaves. The empty one clears the bar and does not bring the drop count
    // back.
    QStatusTipEvent tip(QStringLiteral("MP3ファイルを転送リストに追加します。"));
    QCoreApplication::sendEvent(form, &tip);
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("MP3ファイルを転送リストに追加します。"));
    QStatusTipEvent empty{QString()};
    QCoreApplication::sendEvent(form, &empty);
    EXPECT_EQ(form->statusBar()->currentMessage(), QString());
}

// At the window's default size, a sentence longer than the room beside the verdict is cut in the
// middle, so that its start and its end (where a failure is said) are in sight; the whole is the
// tooltip and a click shows it in a box. A short one is drawn whole and a click asks nothing.
TEST_F(MainWindow, ALongSentenceIsReadableWholeBesideTheVerdict)
{
    start();
    form->show();
    auto* bar = qobject_cast<SentenceBar*>(form->statusBar());
    ASSERT_NE(bar, nullptr);
    auto* verdict = form->findChild<QLabel*>(QStringLiteral("VerdictLabel"));
    verdict->setText(QStringLiteral("転送先：8曲すべてリストの順に並んでいます・2曲なし"));
    verdict->show();
    // Lets the layout place the verdict label; the comparison of positions below would otherwise
    // use old geometry.
    QCoreApplication::processEvents();
    const QString sentence = QStringLiteral(
        "リストのMP3ファイル10個は、転送先ですべてリストの順に並んでいます。リストのMP3ファイルのうち2個は、"
        "転送先にありません（赤い行）。そのうち2個は、転送先の空き容量が足りなくなったため、転送できませんでした。"
        "プレイリスト <b>MUSIC</b>.m3u を書けませんでした。");
    form->statusBar()->showMessage(sentence);
    // The bar still reports the full sentence as its message; only the drawn text is shortened.
    EXPECT_EQ(form->statusBar()->currentMessage(), sentence);
    ASSERT_TRUE(bar->isCut());
    const QString shown = bar->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("リストのMP3"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("書けませんでした。"))) << shown.toStdString();
    EXPECT_LE(bar->messageRect().right(), verdict->x()) << "the sentence is not drawn under the verdict";
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(shown), bar->messageRect().width());

    // The answer has to be queued before the click, since the box asks for it while the click is
    // being handled.
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->messageRect().center());
    ASSERT_FALSE(dialogs.asked().empty());
    EXPECT_EQ(dialogs.asked().back().message.text, sentence) << "the whole sentence, markup shown as it is";

    // No answer is queued for the second click. The number of boxes asked so far is kept, and
    // finding it unchanged shows that none opened.
    const auto asked = dialogs.asked().size();
    form->statusBar()->showMessage(QStringLiteral("3曲をプレイリスト a.m3u から読み込みました。"));
    EXPECT_FALSE(bar->isCut());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->messageRect().center());
    EXPECT_EQ(dialogs.asked().size(), asked) << "nothing to show: no box";
}

TEST_F(MainWindow, ExitAndTheCloseBoxBothSaveTheSettings)
{
    start();
    trigger("X1");
    ASSERT_TRUE(QFile::exists(home->settingsFile()));
    // The file written by the menu command is removed, so the one found at the end can only come
    // from close().
    QFile::remove(home->settingsFile());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFile::exists(home->settingsFile()));
}

} // namespace
