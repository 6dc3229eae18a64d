#pragma once

#include <functional>

// Long waits on the GUI thread that keep the windows painting and timers running while holding
// back user input; the held-back input is delivered at the next full message processing.
namespace platform::ui {

// Runs work on a worker thread and returns when it has finished. An exception thrown by work is
// thrown again here.
void runExcludingUserInput(const std::function<void()>& work);

// Waits ms milliseconds.
void sleepExcludingUserInput(int ms);

} // namespace platform::ui
