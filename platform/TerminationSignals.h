#pragma once

#include <functional>

class QObject;

namespace platform {

// Calls handler in the event loop, never in the signal handler itself, each time the process is
// asked to end by SIGTERM (the session ending, `kill`), SIGHUP (its terminal gone) or SIGINT
// (Ctrl+C). Until then the process keeps running; the handler decides how it ends. Installed once,
// for the lifetime of context.
void onTerminationSignals(QObject* context, std::function<void()> handler);

} // namespace platform
