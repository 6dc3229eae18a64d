#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QPrinter>

#include "platform/ui/DialogHost.h"
#include "platform/ui/Shell.h"

// Answers every modal question from a queue and records what was asked. A question the test did
// not script fails the test and is answered with "cancel", so nothing ever blocks.
class ScriptedDialogHost : public platform::ui::DialogHost {
public:
    ScriptedDialogHost();
    ~ScriptedDialogHost() override;

    struct Asked {
        // "message", "openFiles", "saveFile", "browseFolder", "chooseFont", "printerSetup", "dialog"
        QString kind;
        platform::ui::MessageRequest message = {};
        platform::ui::FileDialogRequest file = {};
        platform::ui::FolderRequest folder = {};
        platform::ui::FontChoice font = {};
        QString dialog = {}; // the object name of one of the program's own windows
    };

    using Answer = std::function<bool(const Asked&, void* result)>;

    void answerMessage(platform::ui::ModalResult modalResult);
    // One of the program's own windows, named by its object name, is shown (not modally) while
    // steps run against it; steps end it the way a user would (a button, Esc, the close box).
    // A window left open is closed as by the close box.
    void answerDialog(const QString& name, std::function<void(QDialog&)> steps);
    void answerOpenFiles(std::optional<QStringList> files);
    void answerSaveFile(std::optional<QString> file);
    void answerBrowseFolder(std::optional<QString> folder);
    // nullopt: the user cancels.
    void answerFont(std::optional<platform::ui::FontChoice> choice);
    // change, when given, is what the user sets in the printer setup before accepting it.
    void answerPrinterSetup(bool accepted, std::function<void(QPrinter&)> change = {});

    const std::vector<Asked>& asked() const { return m_asked; }
    bool allAnswered() const { return m_queue.empty(); }

    platform::ui::ModalResult message(const platform::ui::MessageRequest& request) override;
    platform::ui::ModalResult exec(QDialog& dialog) override;
    std::optional<QStringList> openFiles(const platform::ui::FileDialogRequest& request) override;
    std::optional<QString> saveFile(const platform::ui::FileDialogRequest& request) override;
    std::optional<QString> browseFolder(const platform::ui::FolderRequest& request) override;
    bool chooseFont(platform::ui::FontChoice& choice) override;
    bool printerSetup(QPrinter& printer) override;

private:
    struct Scripted {
        QString kind;
        platform::ui::ModalResult modalResult = platform::ui::ModalResult::None;
        std::optional<QStringList> files = {};
        std::optional<QString> text = {};
        std::optional<platform::ui::FontChoice> font = {};
        bool accepted = false;
        std::function<void(QPrinter&)> printerChange = {};
        std::function<void(QDialog&)> dialogSteps = {};
    };
    // The next scripted answer, which must be of this kind; nullopt (and a test failure) if not.
    std::optional<Scripted> next(const Asked& asked);

    std::deque<Scripted> m_queue;
    std::vector<Asked> m_asked;
};

// Records what would have been handed to the desktop.
class RecordingShell : public platform::ui::Shell {
public:
    RecordingShell();
    ~RecordingShell() override;

    struct Call {
        QString kind; // "open" or "run"
        QString target;
        QString parameters;
    };
    void open(const QString& target) override { calls.push_back({QStringLiteral("open"), target, QString()}); }
    void run(const QString& program, const QString& parameters) override
    {
        calls.push_back({QStringLiteral("run"), program, parameters});
    }

    std::optional<QString> handlerOf(const QString&) override { return handler; }

    std::vector<Call> calls;
    // The desktop file handlerOf() names: a player unless a test says otherwise.
    std::optional<QString> handler = QStringLiteral("player.desktop");
};
