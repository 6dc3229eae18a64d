// The destination check dialog, opened as the user opens it.
#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/fs/DirectorySearch.h"
#include "support/WindowFixture.h"
#include "transfer/medium/Unit3.h"

namespace {

class DestinationCheck : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(destination.isValid());
        start();
        // The window's field is filled only after start(), and each test then begins with an
        // existing, empty destination.
        form->Edit1->setText(destination.path());
    }
    // Opens the dialog through the speed button and runs steps while it is shown; then closes it.
    void whileOpen(const std::function<void()>& steps)
    {
        // The flag proves that the handler ran. The dialog is modal, so the click on SpeedButton1
        // returns only after the handler has run the steps and closed the dialog; without the
        // flag, a dialog that never opened would skip the checks inside the steps unnoticed.
        bool ran = false;
        dialogs.answerDialog(QStringLiteral("Form3"), [&](QDialog&) {
            ran = Form3->isVisible();
            steps();
            Form3->Button1->click();
        });
        form->SpeedButton1->click();
        EXPECT_TRUE(ran) << "the dialog was shown";
        EXPECT_FALSE(Form3->isVisible());
    }
    // The rows are read from the widget, not from the folder, so comparing this with the folder
    // shows whether the list has kept up.
    QStringList shown() const
    {
        QStringList names;
        for (int i = 0; i < Form3->ListBox1->count(); ++i)
            names << Form3->ListBox1->item(i)->text();
        return names;
    }
    QString at(const QString& name) const { return destination.path() + QLatin1Char('/') + name; }
    QTemporaryDir destination;
};

TEST_F(DestinationCheck, ListsTheMp3EntriesInTheMediumsOrder)
{
    for (const char* name : {"2.mp3", "TRACK01.MP3", "1.mp3", "readme.txt"})
        fixtures::writeFile(destination.path(), QString::fromLatin1(name), "x");
    QDir().mkdir(at(QStringLiteral("x.mp3")));
    // The expected order comes from the same directory search and is not sorted, since the order
    // of entries depends on the file system. Four are found: 2.mp3, TRACK01.MP3, 1.mp3 and the
    // folder x.mp3. The ending is matched without regard to case, folders count too, and
    // readme.txt is left out.
    const QStringList order = platform::fs::findEntries(destination.path(), QStringLiteral(".mp3"));
    ASSERT_EQ(order.size(), 4);
    whileOpen([&] {
        EXPECT_EQ(Form3->windowTitle(), QStringLiteral("MP3ファイルリスト"));
        EXPECT_EQ(Form3->Label1->text(), destination.path());
        EXPECT_EQ(shown(), order);
        EXPECT_EQ(Form3->Label2->text(), QStringLiteral("MP3ファイル数：4個"));
    });
    form->Edit1->setText(destination.path() + QLatin1Char('/'));
    whileOpen([&] { EXPECT_EQ(shown(), order) << "a trailing / changes nothing"; });
}

TEST_F(DestinationCheck, AMissingDestinationIsRefused)
{
    // Three ways to have no usable destination: an empty field, an absolute path that does not
    // exist, and a relative path. Each gets the same message, and its answer has to be queued
    // afresh in every round.
    for (const QString& text : {QString(), at(QStringLiteral("missing")), QStringLiteral("relative")}) {
        form->Edit1->setText(text);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("MP3D1");
        EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("転送先が設定されていません。"));
        EXPECT_EQ(dialogs.asked().back().message.caption, QStringLiteral("エラー"));
    }
    EXPECT_FALSE(Form3->isVisible());
}

TEST_F(DestinationCheck, DeletingTheSelectedEntryOrAll)
{
    for (const char* name : {"a.mp3", "b.mp3", "keep.txt"})
        fixtures::writeFile(destination.path(), QString::fromLatin1(name), "x");
    // The folder carries the .mp3 ending and is not empty, so it is listed like a song but can
    // only be removed recursively. The link inside it leads to a folder outside the destination,
    // whose file must outlive the deletion.
    QDir().mkpath(at(QStringLiteral("x.mp3/inner")));
    QTemporaryDir outside;
    const QString precious = fixtures::writeFile(outside.path(), QStringLiteral("precious.mp3"), "p");
    QFile::link(outside.path(), at(QStringLiteral("x.mp3/inner/link")));
    whileOpen([&] {
        Form3->Button3->click();
        EXPECT_EQ(Form3->ListBox1->count(), 3) << "no selection: nothing happens";
        // Rows are looked up by name, because the listing order is not known in advance.
        const int folder = static_cast<int>(shown().indexOf(QStringLiteral("x.mp3")));
        Form3->ListBox1->setCurrentRow(folder);
        Form3->Button3->click();
        EXPECT_EQ(Form3->ListBox1->count(), 3) << "a single delete leaves a folder";
        Form3->ListBox1->setCurrentRow(static_cast<int>(shown().indexOf(QStringLiteral("a.mp3"))));
        Form3->Button3->click();
        EXPECT_FALSE(shown().contains(QStringLiteral("a.mp3")));
        // Nothing is selected after a delete, so a second click on the same button cannot take the
        // neighbouring entry.
        EXPECT_TRUE(Form3->ListBox1->selectedItems().isEmpty());
        EXPECT_EQ(Form3->Label2->text(), QStringLiteral("MP3ファイル数：2個"));
        // Deleting all does take the folder, unlike the single delete before it: the two entries
        // left are b.mp3 and x.mp3, and both go.
        Form3->Button2->click();
        EXPECT_EQ(Form3->ListBox1->count(), 0);
        EXPECT_EQ(Form3->Label2->text(), QStringLiteral("MP3ファイル数：0個"));
        Form3->Button2->click(); // on an empty list: nothing
    });
    // The folder itself is read here, not the list, to show that only entries with the .mp3 ending
    // were removed from the disk.
    EXPECT_EQ(QDir(destination.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep.txt")});
    EXPECT_EQ(fixtures::readFile(precious), QByteArray("p")) << "a link inside a deleted folder is not followed";
}

// With the playlist option on, what the dialog deletes leaves the folder's playlist: it names the
// songs left, and goes with the last of them. Without deletions, or with the option off, it stays.
TEST_F(DestinationCheck, DeletionsKeepTheFoldersPlaylistTrue)
{
    for (const QString& name : {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")})
        form->trackList().AddFile(song(name));
    // The option has to be on before the transfer, which is what writes the playlist.
    form->settings().isWritePlaylist = true;
    trigger("T2");
    // The playlist is named after the folder that holds it: for /tmp/abc it is /tmp/abc/abc.m3u.
    const QString playlist = at(QDir(destination.path()).dirName() + QStringLiteral(".m3u"));
    ASSERT_EQ(fixtures::readFile(playlist), QByteArray("#EXTM3U\r\na.mp3\r\nb.mp3\r\n"));

    // Opening and closing without a deletion must leave the file as it was, which separates the
    // effect of a deletion from that of merely showing the dialog.
    whileOpen([] {});
    EXPECT_EQ(fixtures::readFile(playlist), QByteArray("#EXTM3U\r\na.mp3\r\nb.mp3\r\n")) << "nothing deleted";
    whileOpen([&] {
        Form3->ListBox1->setCurrentRow(static_cast<int>(shown().indexOf(QStringLiteral("a.mp3"))));
        Form3->Button3->click();
    });
    EXPECT_EQ(fixtures::readFile(playlist), QByteArray("#EXTM3U\r\nb.mp3\r\n"));
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(QStringLiteral("プレイリスト")))
        << "said where the user looks";
    whileOpen([] { Form3->Button2->click(); });
    EXPECT_FALSE(QFileInfo::exists(playlist)) << "no song left: no playlist naming gone songs";

    // The option off: a deletion leaves a playlist alone.
    trigger("T2");
    // The transfer above still ran with the option on, so songs and a playlist are there again.
    // Switching the option off only now means that the next deletion meets an existing playlist,
    // which then keeps naming songs that are gone.
    form->settings().isWritePlaylist = false;
    const QByteArray before = fixtures::readFile(playlist);
    whileOpen([] { Form3->Button2->click(); });
    EXPECT_EQ(fixtures::readFile(playlist), before);
}

// Enter in the list deletes nothing: the dialog has no default button.
TEST_F(DestinationCheck, EnterInTheListDeletesNothing)
{
    for (const char* name : {"a.mp3", "b.mp3"})
        fixtures::writeFile(destination.path(), QString::fromLatin1(name), "x");
    whileOpen([&] {
        // In a QDialog, Enter clicks the default button even while the focus is in a list, so a
        // default delete button would act on a key meant for the rows.
        for (QPushButton* button : {Form3->Button1, Form3->Button2, Form3->Button3})
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        Form3->ListBox1->setCurrentRow(0);
        // Qt tells the main Return key from the one on the number pad, so both are pressed.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(Form3->ListBox1, key);
        EXPECT_EQ(Form3->ListBox1->count(), 2);
        EXPECT_TRUE(Form3->isVisible());
    });
    EXPECT_EQ(platform::fs::findEntries(destination.path(), QStringLiteral(".mp3")).size(), 2);
}

// Closed while a delete button had the focus, the dialog opens again on the list: Enter on
// opening it deletes nothing.
TEST_F(DestinationCheck, ReopenedItHasTheFocusOnTheList)
{
    for (const char* name : {"a.mp3", "b.mp3"})
        fixtures::writeFile(destination.path(), QString::fromLatin1(name), "x");
    for (QPushButton* button : {Form3->Button2, Form3->Button3}) {
        // The same Form3 object is shown each time, and a window remembers its focus widget while
        // hidden. Closing by click() does not move the focus, so the delete button would still
        // hold it at the next opening unless the dialog resets it.
        whileOpen([&] { button->setFocus(); });
        whileOpen([&] {
            EXPECT_EQ(Form3->focusWidget(), Form3->ListBox1) << button->objectName().toStdString();
            QTest::keyClick(Form3->focusWidget(), Qt::Key_Return);
            EXPECT_EQ(Form3->ListBox1->count(), 2);
        });
    }
    EXPECT_EQ(platform::fs::findEntries(destination.path(), QStringLiteral(".mp3")).size(), 2);
}

// A name written on a Japanese Windows machine is shown decoded and deleted by its own bytes; a
// name that looks like markup is shown as it is.
TEST_F(DestinationCheck, NamesThatAreNotUtf8OrLookLikeMarkup)
{
    const QByteArray cp932 = "\x83\x65\x83\x58\x83\x67.mp3";
    // The file is made with fopen on raw bytes, because these bytes are not valid UTF-8 and a name
    // passed through QString might not come out the same.
    std::FILE* file = std::fopen((QFile::encodeName(destination.path()) + '/' + cp932).constData(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // The slash in the closing tag separates folders, so this makes a folder "<b>Best<" with a
    // folder "b>" inside it. The whole path still reads as markup, which a label that guesses its
    // format would render in bold instead of showing the tags.
    const QString markup = destination.path() + QStringLiteral("/<b>Best</b>");
    ASSERT_TRUE(QDir().mkpath(markup));
    form->Edit1->setText(markup);
    whileOpen([&] {
        EXPECT_EQ(Form3->Label1->textFormat(), Qt::PlainText);
        EXPECT_EQ(Form3->Label1->text(), markup);
    });
    form->Edit1->setText(destination.path());
    whileOpen([&] {
        // The folder made above is also in the destination, but it lacks the .mp3 ending and is
        // not listed.
        EXPECT_EQ(shown(), QStringList{QStringLiteral("テスト.mp3")});
        Form3->ListBox1->setCurrentRow(0);
        Form3->Button3->click();
        EXPECT_EQ(Form3->ListBox1->count(), 0);
    });
    EXPECT_FALSE(QFile::exists(QFile::decodeName(QFile::encodeName(destination.path()) + '/' + cp932)));
}

// Coming back to the dialog lists the folder again and keeps the selection; a folder that went
// away says so instead of showing an empty folder.
TEST_F(DestinationCheck, ListedAgainOnActivationKeepingTheSelection)
{
    // A subfolder is used so that it can be removed while the dialog is open without taking the
    // fixture's own temporary folder away.
    const QString folder = at(QStringLiteral("MUSIC"));
    QDir().mkpath(folder);
    for (const char* name : {"a.mp3", "b.mp3"})
        fixtures::writeFile(folder, QString::fromLatin1(name), "x");
    form->Edit1->setText(folder);
    whileOpen([&] {
        Form3->ListBox1->setCurrentRow(static_cast<int>(shown().indexOf(QStringLiteral("b.mp3"))));
        fixtures::writeFile(folder, QStringLiteral("c.mp3"), "x");
        // The event is sent by hand, so the test does not depend on a window manager really
        // switching windows.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Form3, &activate);
        EXPECT_EQ(shown().size(), 3);
        ASSERT_EQ(Form3->ListBox1->selectedItems().size(), 1);
        // The selection is followed by name, not by row: the new c.mp3 may be listed before b.mp3
        // and move it down.
        EXPECT_EQ(Form3->ListBox1->selectedItems().constFirst()->text(), QStringLiteral("b.mp3"));
        QDir(folder).removeRecursively();
        QCoreApplication::sendEvent(Form3, &activate);
        EXPECT_EQ(Form3->ListBox1->count(), 0);
        EXPECT_EQ(Form3->Label2->text(),
                  QStringLiteral("フォルダを読めません：ファイルまたはフォルダが見つかりません。"));
    });
}

// Coming back to a folder that has not changed leaves the rows as the user left them: the
// selection where it was and the list scrolled where it was.
TEST_F(DestinationCheck, UnchangedFolderKeepsSelectionAndScrollOnActivation)
{
    const QString folder = at(QStringLiteral("MUSIC"));
    QDir().mkpath(folder);
    // The numbers are padded to three digits, 000.mp3 to 199.mp3. So many rows are needed to make
    // the list longer than its view.
    for (int i = 0; i < 200; ++i)
        fixtures::writeFile(folder, QStringLiteral("%1.mp3").arg(i, 3, 10, QLatin1Char('0')), "x");
    form->Edit1->setText(folder);
    whileOpen([&] {
        Form3->ListBox1->setCurrentRow(0);
        QScrollBar* scroll = Form3->ListBox1->verticalScrollBar();
        // Scrolling comes after the selection, because making a row current scrolls it into view.
        // The selected row 0 is now out of sight, so a refresh that selected it again would pull
        // the list back to the top and be noticed.
        scroll->setValue(scroll->maximum());
        const int scrolled = scroll->value();
        // If all rows fitted the view, the scroll position would be 0 before and after, and the
        // check below would prove nothing.
        ASSERT_GT(scrolled, 0);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Form3, &activate);
        EXPECT_EQ(Form3->ListBox1->count(), 200);
        EXPECT_EQ(Form3->ListBox1->currentRow(), 0);
        EXPECT_EQ(scroll->value(), scrolled);
        EXPECT_EQ(Form3->Label2->text(), QStringLiteral("MP3ファイル数：200個"));
    });
}

} // namespace
