#pragma once

#include <QString>

// The application object of the original platform: title, program file and message processing.
namespace platform {

class Application {
public:
    static QString title();
    static void setTitle(const QString& title);

    // Full path of the running program file. Tests point it at a folder of their own, so that
    // nothing the program keeps beside itself lands in the build tree.
    static QString exeName();
    static void setExeName(const QString& path);

    // Handles every event waiting in the queue, user input included, and returns.
    static void processMessages();
};

} // namespace platform
