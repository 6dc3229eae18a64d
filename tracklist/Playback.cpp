#include "tracklist/Playback.h"

#include "platform/ui/MessageDlg.h"
#include "platform/ui/Shell.h"

void openInPlayer(const QString& path)
{
    if (platform::ui::shell().handlerOf(path) == QLatin1String("norva.desktop")) {
        platform::ui::MessageDlg(QStringLiteral("このファイルを演奏するプレーヤーが設定されていません。"
                                                "デスクトップの設定で、MP3ファイルとプレイリストを開くプログラムを"
                                                "選んでください。"),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    platform::ui::shell().open(path);
}
