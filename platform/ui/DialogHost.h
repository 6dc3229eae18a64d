#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;

// Every modal question to the user passes through one host. The real host shows Qt dialogs; tests
// install a scripted one that answers from a queue.
namespace platform::ui {

// How a modal window ended, with the original platform's values.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

enum class MsgDlgType { Warning, Error, Information, Confirmation };

enum MsgDlgButton { mbOK = 0x1, mbCancel = 0x2, mbYes = 0x4, mbNo = 0x8 };

struct MessageRequest {
    QString caption;
    QString text;
    MsgDlgType type = MsgDlgType::Information;
    int buttons = mbOK;
};

// Filters keep the original form: "description|pattern|description|pattern". Patterns match
// without regard to case, as they did on the original platform.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString initialDir;
    QString fileName;
    QString defaultExt;
    bool multiSelect = false;
    bool executablesOnly = false; // only executable files (and folders to walk through) are shown
    // Saving: a name without an extension gets the first pattern's extension of the filter the
    // user has chosen (defaultExt until a filter is chosen).
    bool extensionFromFilter = false;
};

struct FolderRequest {
    QString title;
    QString initialFolder; // preselected when it names an existing folder
};

struct FontChoice {
    QFont font;
    QColor color;
};

class DialogHost {
public:
    virtual ~DialogHost();
    // Returns the modal result of the pressed button; Esc and the close box give Cancel when the
    // box has a cancel button, else Ok.
    virtual ModalResult message(const MessageRequest& request) = 0;
    // Shows one of the program's own windows modally: Ok when it was accepted, else Cancel.
    virtual ModalResult exec(QDialog& dialog) = 0;
    virtual std::optional<QStringList> openFiles(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> browseFolder(const FolderRequest& request) = 0;
    // Shows the font dialog starting from choice; on OK writes the user's choice back. Returns
    // whether the user confirmed.
    virtual bool chooseFont(FontChoice& choice) = 0;
    virtual bool printerSetup(QPrinter& printer) = 0;
};

DialogHost& dialogHost();
// Installs a host; nullptr puts the real one back. The caller keeps ownership.
void setDialogHost(DialogHost* host);

} // namespace platform::ui
