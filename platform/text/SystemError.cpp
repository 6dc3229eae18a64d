#include "platform/text/SystemError.h"

#include <cerrno>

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
    case EEXIST:
        return QStringLiteral("フォルダが空ではありません。");
    case EBUSY:
        return QStringLiteral("使用中です。");
    case ENOSPC:
        return QStringLiteral("空き容量が足りません。");
    case EIO:
        return QStringLiteral("メディアの読み書きに失敗しました。");
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
        return QStringLiteral("メディアが見つかりません。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case EXDEV:
        return QStringLiteral("別のドライブへは移動できません。");
    default:
        return QStringLiteral("システムエラー（エラー番号 %1）").arg(error);
    }
}

} // namespace platform::text
