#include "platform/TerminationSignals.h"

#include <csignal>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>

namespace {

// Each signal that asks the process to end reaches the handler through the event loop, and the
// process goes on running until the handler decides otherwise.
TEST(TerminationSignals, EachSignalReachesTheHandlerInTheEventLoop)
{
    QObject context;
    int calls = 0;
    platform::onTerminationSignals(&context, [&] { ++calls; });
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        const int before = calls;
        ASSERT_EQ(std::raise(signalNumber), 0);
        EXPECT_EQ(calls, before) << "never inside the signal handler";
        const QDeadlineTimer deadline(10000);
        while (calls == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_EQ(calls, before + 1) << signalNumber;
    }
}

} // namespace
