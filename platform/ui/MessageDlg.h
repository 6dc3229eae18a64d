#pragma once

#include <QString>

#include "platform/ui/DialogHost.h"

namespace platform::ui {

// The platform's message dialog: caption from the type ("エラー", "確認", "警告", "情報"), its icon,
// the given buttons. Returns the modal result.
ModalResult MessageDlg(const QString& text, MsgDlgType type, int buttons);

} // namespace platform::ui
