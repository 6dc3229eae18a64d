#include "transfer/run/LiveTransferSeams.h"

#include <atomic>
#include <future>
#include <memory>

#include "platform/fs/CopyFile.h"
#include "platform/ui/WaitLoop.h"

TransferSeams liveTransferSeams()
{
    TransferSeams seams;
    // One copy and one flush are under way at a time, each on a thread of its own: each keeps the
    // reason of its last failure where the run reads it once that copy or flush has returned.
    auto copyError = std::make_shared<std::atomic<int>>(0);
    auto flushError = std::make_shared<std::atomic<int>>(0);
    seams.copy = [copyError, flushError](const QString& source, const QString& target) -> FlushCopy {
        int error = 0;
        std::shared_ptr<platform::fs::PendingCopy> pending = platform::fs::copyUnflushed(source, target, &error);
        *copyError = error;
        if (!pending)
            return {};
        return [pending, flushError] {
            const bool flushed = pending->flush();
            *flushError = pending->error();
            return flushed;
        };
    };
    seams.copyError = [copyError] { return copyError->load(); };
    seams.flushError = [flushError] { return flushError->load(); };
    // The flush runs on a thread of its own while the next file is copied; waiting for it keeps
    // the windows painting and holds user input back, as the copy does.
    seams.startFlush = [](FlushCopy flush) -> FlushCopy {
        auto result = std::make_shared<std::future<bool>>(std::async(std::launch::async, std::move(flush)));
        return [result] {
            bool flushed = false;
            platform::ui::runExcludingUserInput([&] { flushed = result->get(); });
            return flushed;
        };
    };
    seams.wait = platform::ui::sleepExcludingUserInput;
    seams.sync = platform::fs::syncFileSystem;
    return seams;
}
