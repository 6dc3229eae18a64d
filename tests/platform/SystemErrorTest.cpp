// The reasons behind failed system calls, in the words the error boxes give them.
#include "platform/text/SystemError.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

TEST(SystemError, EveryReasonAUserMeetsHasWordsAndNoBareNumber)
{
    for (const int medium : {ENODEV, ENXIO, ENOTCONN, ECONNABORTED, ENOMEDIUM, ESHUTDOWN})
        EXPECT_EQ(platform::text::systemErrorText(medium), QStringLiteral("メディアが見つかりません。")) << medium;
    EXPECT_EQ(platform::text::systemErrorText(EEXIST), QStringLiteral("同じ名前の項目がすでにあります。"));
    EXPECT_EQ(platform::text::systemErrorText(ENOTEMPTY), QStringLiteral("フォルダが空ではありません。"));
    EXPECT_TRUE(platform::text::systemErrorText(ENOSPC).contains(QStringLiteral("空き容量")));
    // Without words of ours, the system's description stands beside the number.
    const QString other = platform::text::systemErrorText(EPIPE);
    EXPECT_TRUE(other.startsWith(QStringLiteral("システムエラー（エラー番号 %1：").arg(EPIPE))) << other.toStdString();
    EXPECT_GT(other.size(), QStringLiteral("システムエラー（エラー番号 32：）").size());
}

} // namespace
