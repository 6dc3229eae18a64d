/*
 * Turns an errno value into one Japanese sentence through a single switch, where codes with the
 * same meaning for the user share a sentence and an unlisted code gets its number and the C
 * library's description.
 */
#include "platform/text/SystemError.h"

#include <cerrno>
#include <cstring>

namespace platform::text {

QString systemErrorText(int error)
{
    switch (error) {
    case EROFS:
        return QStringLiteral("書き込み禁止のメディアです。");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが拒否されました。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("フォルダではありません。");
    case EISDIR:
        return QStringLiteral("フォルダです。");
    case ENOTEMPTY:
        return QStringLiteral("フォルダが空ではありません。");
    case EEXIST:
        return QStringLiteral("同じ名前の項目がすでにあります。");
    case EBUSY:
        return QStringLiteral("使用中です。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("空き容量が足りません。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます（FAT形式のメディアには4GBを超えるファイルを置けません）。");
    case EIO:
        return QStringLiteral("メディアの読み書きに失敗しました。");
    // These codes, for a device, medium or connection that is gone, give one answer.
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
    case ECONNABORTED:
    case ENOMEDIUM:
    case ESHUTDOWN:
        return QStringLiteral("メディアが見つかりません。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case EXDEV:
        return QStringLiteral("別のドライブへは移動できません。");
    default: {
        // No words of ours: the system's own description beside the number.
        char buffer[256] = {};
        // Read the returned pointer, not buffer: this form of strerror_r may return a fixed string
        // and leave buffer untouched.
        const char* described = strerror_r(error, buffer, sizeof buffer);
        // The description is in the locale's encoding, hence fromLocal8Bit.
        return QStringLiteral("システムエラー（エラー番号 %1：%2）").arg(error).arg(QString::fromLocal8Bit(described));
    }
    }
}

} // namespace platform::text
