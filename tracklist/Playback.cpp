#include "tracklist/Playback.h"

#include "platform/ui/MessageDlg.h"
#include "platform/ui/Shell.h"

void openInPlayer(const QString& path)
{
    // A song handed to no player, or to this program itself, would open nothing or a second
    // window; a playlist without a player of its own would fall to a text editor. The desktop is
    // asked first; where it cannot be asked, the hand-off goes ahead.
    const std::optional<QString> handler = platform::ui::shell().handlerOf(path);
    if (handler && (handler->isEmpty() || *handler == QLatin1String("norva.desktop"))) {
        platform::ui::MessageDlg(QStringLiteral("このファイルを演奏するプレーヤーが設定されていません。"
                                                "デスクトップの設定で、MP3ファイルとプレイリストを開くプログラムを"
                                                "選んでください。"),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    platform::ui::shell().open(path);
}
