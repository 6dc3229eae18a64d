#pragma once

#include "platform/ui/DialogHost.h"

namespace platform::ui {

// The dialogs a user really sees.
class QtDialogHost : public DialogHost {
public:
    ModalResult message(const MessageRequest& request) override;
    ModalResult exec(QDialog& dialog) override;
    std::optional<QStringList> openFiles(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> browseFolder(const FolderRequest& request) override;
    bool chooseFont(FontChoice& choice) override;
    bool printerSetup(QPrinter& printer) override;
};

// "desc|*.MP3" → Qt name filters whose patterns match in any letter case.
QStringList qtNameFilters(const QString& vclFilter);

} // namespace platform::ui
