#pragma once

#include <exception>

#include <QObject>
#include <QString>

// No exception crosses the event loop: every handler reached from a signal, an event or a timer
// runs through guarded(), which ends the handler at the error and shows the standard error box.
namespace platform::ui {

// The standard error box: the application title as caption, a stop icon, one OK button, and the
// text with a "." appended unless it is empty or already ends in "." or a character below it.
void showErrorBox(const QString& text);
QString errorBoxText(const QString& message);

// What the standard error box shows for an escaped error: a platform error's own text, the
// what() of any other std::exception, empty text for anything else.
void showException(const std::exception* error);

template <class Handler>
void guarded(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        showException(&error);
    } catch (...) {
        showException(nullptr);
    }
}

// Connects signal to a handler that runs through guarded().
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler] { guarded(handler); });
}

} // namespace platform::ui
