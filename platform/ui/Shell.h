#pragma once

#include <optional>

#include <QString>

// The hand-off to the desktop that the original made through ShellExecute.
namespace platform::ui {

class Shell {
public:
    virtual ~Shell();
    // Opens a document or folder with the desktop's default application. Never runs the target
    // itself, even when it is marked executable (files on FAT media all are).
    virtual void open(const QString& target) = 0;
    // Starts a program file directly, its parameters split into arguments as a command line would
    // split them, but never passed through a shell.
    virtual void run(const QString& program, const QString& parameters) = 0;
    // The desktop file ("player.desktop") of the application open() would hand target to: empty
    // when the desktop names none for its type, nullopt when the desktop could not be asked.
    virtual std::optional<QString> handlerOf(const QString& target);
};

Shell& shell();
// Installs a shell; nullptr puts the real one back. The caller keeps ownership.
void setShell(Shell* replacement);

} // namespace platform::ui
