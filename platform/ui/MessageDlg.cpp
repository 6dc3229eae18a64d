/*
 * Builds a message request with a caption chosen by type, then returns the current dialog host's
 * answer unchanged.
 */
#include "platform/ui/MessageDlg.h"

namespace platform::ui {
namespace {

QString captionOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Error:
        return QStringLiteral("エラー");
    case MsgDlgType::Confirmation:
        return QStringLiteral("確認");
    case MsgDlgType::Warning:
        return QStringLiteral("警告");
    case MsgDlgType::Information:
        return QStringLiteral("情報");
    }
    // Each enumerator has returned above; only a value cast from outside the enumeration gets
    // here, with an empty caption.
    return QString();
}

} // namespace

ModalResult MessageDlg(const QString& text, MsgDlgType type, int buttons)
{
    MessageRequest request;
    request.caption = captionOf(type);
    request.text = text;
    request.type = type;
    request.buttons = buttons;
    return dialogHost().message(request);
}

} // namespace platform::ui
