/*
 * Turns a caught error into a message request and passes it to the current dialog host.
 */
#include "platform/ui/ErrorGuard.h"

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/ui/DialogHost.h"

namespace platform::ui {

QString errorBoxText(const QString& message)
{
    // Characters compare by code: "Stop!" stays unchanged because "!" comes before ".", while
    // "Stop" becomes "Stop.".
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}

void showErrorBox(const QString& text)
{
    MessageRequest request;
    request.caption = Application::title();
    request.text = errorBoxText(text);
    request.type = MsgDlgType::Error;
    request.buttons = mbOK;
    dialogHost().message(request);
}

void showException(const std::exception* error)
{
    // guarded() is noexcept and calls this from its catch blocks, so an exception escaping here
    // would terminate the program.
    try {
        if (const auto* platformError = dynamic_cast<const Exception*>(error))
            showErrorBox(platformError->message());
        else if (error)
            showErrorBox(QString::fromUtf8(error->what()));
        else
            showErrorBox(QString());
    } catch (...) {
        // Showing the box failed as well (out of memory, say); the handler has ended either way.
    }
}

} // namespace platform::ui
