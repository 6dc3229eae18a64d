#include "platform/text/Codec.h"

#include <gtest/gtest.h>

using namespace platform::text;

TEST(Codec, DecodesValidUtf8AsUtf8AndEverythingElseAsCp932)
{
    EXPECT_EQ(decode(QByteArray("abc")), QStringLiteral("abc"));
    EXPECT_EQ(decode(QStringLiteral("春の小川").toUtf8()), QStringLiteral("春の小川"));
    // 日本語 as Japanese Windows writes it.
    EXPECT_EQ(decode(QByteArray("\x93\xfa\x96\x7b\x8c\xea")), QStringLiteral("日本語"));
    // Half-width katakana ｱｲ.
    EXPECT_EQ(decode(QByteArray("\xb1\xb2")), QStringLiteral("ｱｲ"));
    // A CP932 character whose second byte is a backslash: 表 is 0x95 0x5C.
    EXPECT_EQ(decode(QByteArray("\x95\x5c")), QStringLiteral("表"));
}

TEST(Codec, UndecodableBytesBecomeReplacementCharactersAndNothingIsDropped)
{
    // 0x81 needs a trail byte; at the end there is none.
    const QString text = decode(QByteArray("ab\x81"));
    EXPECT_EQ(text, QStringLiteral("ab") + QChar(0xFFFD));
    const QString middle = decode(QByteArray("a\xA0z"));
    EXPECT_TRUE(middle.startsWith(QLatin1Char('a')));
    EXPECT_TRUE(middle.endsWith(QLatin1Char('z')));
}

// A name that begins with U+FEFF (bytes EF BB BF) is decoded with it, so that it encodes back to
// the same bytes and is never looked up under another name.
TEST(Codec, AByteOrderMarkIsACharacterLikeAnyOther)
{
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBFsong.mp3"),
                                    QByteArray("a\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF")}) {
        const QString text = decode(bytes);
        EXPECT_EQ(text.toUtf8(), bytes);
        EXPECT_EQ(text.count(QChar(0xFEFF)), bytes.count("\xEF\xBB\xBF"));
    }
}

TEST(Codec, EncodesForWindowsMachines)
{
    EXPECT_EQ(encodeCp932(QStringLiteral("ノルヴァを起動する")),
              QByteArray("\x83\x6d\x83\x8b\x83\x94\x83\x40\x82\xf0\x8b\x4e\x93\xae\x82\xb7\x82\xe9"));
    EXPECT_EQ(encodeCp932(QStringLiteral("a😀b")), QByteArray("a?b"));
}
