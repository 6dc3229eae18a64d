/*
 * Both waits spin a local event loop that leaves user input out, so the caller stays blocked while
 * other events are handled.
 */
#include "platform/ui/WaitLoop.h"

#include <exception>
#include <thread>

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

namespace platform::ui {

void runExcludingUserInput(const std::function<void()>& work)
{
    QEventLoop loop;
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread function would end the program, so it is carried
            // over to the caller.
            error = std::current_exception();
        }
        // Queued, so it is seen even when the work ends before the loop has started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Joining first makes error safe to read and keeps loop alive until the worker is done with
    // it.
    worker.join();
    if (error)
        std::rethrow_exception(error);
}

void sleepExcludingUserInput(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform::ui
