// The ID3v2 option in the window: rows read again when it is toggled (nothing else of the list
// changes), the album and track order of files tagged with ID3v2 alone, and a list file loaded
// with the option on.
#include <QCheckBox>
#include <QPushButton>

#include "options/UOption.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"

namespace {

class Id3v2List : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(tagged.isValid());
        bool missing = false;
        const QString failure = fixtures::makeId3v2Fixtures(tagged.path(), &missing);
        // Without mutagen the tests are skipped, but where CI is set the same failure reaches the
        // assertion below, so they cannot drop out unnoticed there.
        if (missing && qEnvironmentVariableIsEmpty("CI"))
            GTEST_SKIP() << failure.toStdString() << " (run in CI)";
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // Comes last because a skip or failure above returns first; TearDown then finds no window
        // to destroy.
        start();
    }
    QString file(const char* name) const { return tagged.filePath(QString::fromLatin1(name)); }
    // The option through its check box in the options dialog.
    void setOption(bool on)
    {
        // Queued before the trigger because the dialog opens, runs these steps and closes while
        // trigger() is still running.
        dialogs.answerDialog(QStringLiteral("OptionBox"), [on](QDialog&) {
            OptionBox->CheckBox6->setChecked(on);
            OptionBox->Button1->click();
        });
        trigger("O2");
        ASSERT_EQ(form->settings().isReadID3v2, on);
    }
    QStringList titles() const
    {
        // A dash marks a row without any tag, which keeps it apart from a tagged row whose title
        // is empty.
        QStringList out;
        for (int row = 0; row < form->Rows->count(); ++row)
            out << (form->Rows->hasTag(row) ? form->Rows->title(row) : QStringLiteral("-"));
        return out;
    }
    QTemporaryDir tagged;
};

TEST_F(Id3v2List, TogglingTheOptionReadsTheRowsAgainAndNothingElse)
{
    for (const char* name : {"neither.mp3", "v22.mp3", "both.mp3", "v24-utf8.mp3"})
        form->trackList().AddFile(file(name));
    // Marks row 1, v22.mp3, which gains a tag when the option goes on; its mark must survive that
    // second reading.
    form->Rows->markNotArrived({1}, {QStringLiteral("転送先にありません。")});
    const QStringList off = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("From ID3v1"),
                             QStringLiteral("-")};
    // With the option off only both.mp3 has a title, since it alone of the four carries an ID3v1
    // tag.
    EXPECT_EQ(titles(), off);
    setOption(true);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("-"), QStringLiteral("Two Two"), QStringLiteral("From ID3v2"),
                                     QStringLiteral("夜明けのスキャットと長い長い題名の曲です")}));
    EXPECT_EQ(form->Rows->artist(1), QStringLiteral("Old Tagger"));
    EXPECT_EQ(form->Rows->track(1), QStringLiteral("5"));
    EXPECT_EQ(form->Rows->caption(3), QStringLiteral("v24-utf8.mp3")) << "captions and order stay";
    EXPECT_TRUE(form->Rows->row(1).notArrived) << "the red row stays red";
    setOption(false);
    EXPECT_EQ(titles(), off);
}

TEST_F(Id3v2List, AlbumAndTrackOrderOnFilesTaggedWithId3v2Alone)
{
    setOption(true);
    // Added in exactly the reverse of the expected order, so a command that left the rows alone
    // would fail. The artists sort as Artist A, Beyoncé, Old Tagger.
    for (const char* name : {"neither.mp3", "v22.mp3", "v23-latin1.mp3", "v24-utf8.mp3"})
        form->trackList().AddFile(file(name));
    trigger("N20");
    QStringList captions;
    for (int row = 0; row < form->Rows->count(); ++row)
        captions << form->Rows->caption(row);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("v24-utf8.mp3"), QStringLiteral("v23-latin1.mp3"),
                                     QStringLiteral("v22.mp3"), QStringLiteral("neither.mp3")}))
        << "by artist, album and track; the untagged file last";
}

TEST_F(Id3v2List, AListFileLoadedWithTheOptionOnShowsTheId3v2Tags)
{
    const QString list = fixtures::writeFile(
        music.path(), QStringLiteral("tagged.mpl"),
        (file("v24-utf16.mp3") + QStringLiteral("\r\n") + file("v23-cp932.mp3") + QStringLiteral("\r\n")).toUtf8());
    // Set before the load, so the tags must come from the load's own reading of the files and not
    // from the rereading that toggling causes.
    setOption(true);
    dialogs.answerOpenFiles(QStringList{list});
    trigger("R1");
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("さくら ドロップス"), QStringLiteral("ここでキスして。")}));
    EXPECT_EQ(form->Rows->artist(1), QStringLiteral("椎名林檎"));
    EXPECT_EQ(form->Rows->genre(0), QStringLiteral("Remix"));
}

} // namespace
