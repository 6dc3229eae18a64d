/*
 * Checks the list file format without any window: bytes split into paths, rows turned into bytes,
 * and the name under which a list is saved. Reading and writing are tested separately and then
 * back to back, so that a written body must read as the same paths.
 */
#include "tracklist/ListFile.h"

#include <gtest/gtest.h>

#include "platform/text/Codec.h"
#include "support/QtPrinters.h"
#include "tracklist/TrackRows.h"

namespace {

TEST(ListFile, LinesAreSplitAtEveryKindOfLineEnd)
{
    // A final line end adds no blank line, yet a lone one gives a single blank line. In \r\r\n the
    // first \r ends a line and the \r\n ends a blank one. The explicit length carries the bytes
    // past the NUL, which ends the whole list: /b is kept and /c.mp3 is gone.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"/a.mp3\r\n/b.mp3\r\n", {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")}},
        {"/a.mp3\n/b.mp3\n", {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")}},
        {"/a.mp3\r/b.mp3", {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")}},
        {"/a.mp3\r\n\r\n/b.mp3", {QStringLiteral("/a.mp3"), QString(), QStringLiteral("/b.mp3")}},
        {"/a.mp3\r\r\n/b.mp3\n\r", {QStringLiteral("/a.mp3"), QString(), QStringLiteral("/b.mp3"), QString()}},
        {QByteArray("/a.mp3\r\n/b\0.mp3\r\n/c.mp3\r\n", 24), {QStringLiteral("/a.mp3"), QStringLiteral("/b")}},
        {" /spaced.mp3 \r\n", {QStringLiteral(" /spaced.mp3 ")}},
        {"", {}},
        {"\r\n", {QString()}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listFileLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(ListFile, AListFromAJapaneseWindowsMachineReadsAsCp932)
{
    const QString path = QStringLiteral("/音楽/春の小川.mp3");
    // The same path in either encoding must give the same text, with nothing in the file to say
    // which one was used.
    EXPECT_EQ(listFileLines(platform::text::encodeCp932(path) + "\r\n"), QStringList{path});
    EXPECT_EQ(listFileLines(path.toUtf8() + "\r\n"), QStringList{path});
}

// An editor's byte-order mark at the very start of a list is no part of the first path; U+FEFF
// anywhere else is part of its path.
TEST(ListFile, OnlyTheByteOrderMarkAtTheStartIsDropped)
{
    const QString marked = QChar(0xFEFF) + QStringLiteral("/音楽/b.mp3");
    EXPECT_EQ(listFileLines("\xEF\xBB\xBF/a.mp3\r\n" + marked.toUtf8() + "\r\n"),
              (QStringList{QStringLiteral("/a.mp3"), marked}));
    // With two marks in a row only the first goes.
    EXPECT_EQ(listFileLines("\xEF\xBB\xBF\xEF\xBB\xBF/a.mp3"), QStringList{QChar(0xFEFF) + QStringLiteral("/a.mp3")});
}

TEST(ListFile, TheBodyIsEveryPathWithCrLf)
{
    TrackRows rows;
    EXPECT_EQ(listFileBody(rows), QByteArray()) << "an empty list writes nothing";
    for (const QString& path : {QStringLiteral("/m/1 春.mp3"), QStringLiteral("/m/2.MP3")}) {
        // The caption differs from the path to prove that the body is taken from the path.
        rows.append(TrackRow{QStringLiteral("renamed.mp3"), {QStringLiteral("1"), path}, 1});
    }
    EXPECT_EQ(listFileBody(rows), QByteArray("/m/1 春.mp3\r\n/m/2.MP3\r\n"));
    EXPECT_EQ(listFileLines(listFileBody(rows)),
              (QStringList{QStringLiteral("/m/1 春.mp3"), QStringLiteral("/m/2.MP3")}));
}

TEST(ListFile, TheSavedNameEndsInMpl)
{
    // The extension is added, never swapped, and its case is ignored. Only the file name counts:
    // the folder in /x.mpl/list does not.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/list", "/x/list.mpl"},     {"/x/list.mpl", "/x/list.mpl"},       {"/x/list.txt", "/x/list.txt.mpl"},
        {"/x/LIST.MPL", "/x/LIST.MPL"}, {"/x/My.List.mpl", "/x/My.List.mpl"}, {"/x.mpl/list", "/x.mpl/list.mpl"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(listFileNameWithExtension(QString::fromUtf8(chosen)), QString::fromUtf8(saved)) << chosen;
}

} // namespace
