/*
 * Runs a transfer as a two-stage pipeline: while one file is being flushed, the next is copied.
 * Each pass is recorded before its flush begins, and settle later fills in its result, moves the
 * bar and waits. For two rows the order is copy 1, start flush 1, copy 2, settle 1, start flush 2,
 * settle 2.
 */
#include "transfer/run/TransferEngine.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <utility>

#include <QScopeGuard>

#include "platform/fs/PathParts.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"

QString progressText(int number, int count, const QString& caption)
{
    return QStringLiteral("(%1/%2) %3").arg(number).arg(count).arg(caption);
}

// For example, -5 becomes 0 and 60000 becomes 10000.
int transferWaitMs(int transWait)
{
    return std::clamp(transWait, 0, 10000);
}

TransferEngine::TransferEngine(const TrackRows& rows, TransferView& view, TransferSeams seams)
    : m_rows(rows), m_view(view), m_seams(std::move(seams))
{
}

FlushCopy alreadyFlushed(bool copied)
{
    if (!copied)
        return {};
    return [] { return true; };
}

std::vector<TransferPass> TransferEngine::run(int transWait)
{
    const int wait = transferWaitMs(transWait);
    std::vector<TransferPass> passes;
    std::vector<int> positions; // where the bar stands once each pass has ended
    std::set<QString> written;
    // The pass whose flush is in flight, and the wait for it.
    std::optional<size_t> inFlight;
    FlushCopy awaitFlush;
    // The file in flight counts once its flush has returned: the bar moves, its wait begins.
    const auto settle = [&] {
        if (!inFlight)
            return;
        // The pass is kept as an index because push_back may move the vector's elements.
        TransferPass& pass = passes[*inFlight];
        const int position = positions[*inFlight];
        inFlight.reset();
        // Emptied before the call, so that if the flush throws, the guard below does not wait for
        // the same result twice.
        const FlushCopy flush = std::exchange(awaitFlush, FlushCopy());
        // An empty function means nothing was copied; the pass still moves the bar and waits.
        pass.copied = flush && flush();
        if (flush && !pass.copied && m_seams.flushError)
            pass.error = m_seams.flushError();
        m_view.passDone(position);
        m_seams.wait(wait);
    };
    // Declared after the state it captures, so it runs while that state still exists. It finds a
    // flush to await only when an exception left the loop before settle took it.
    const auto flushAll = qScopeGuard([&] {
        try {
            if (awaitFlush)
                awaitFlush();
        } catch (...) {
            // Leaving by an error already: the folders are flushed below all the same.
        }
        for (const QString& folder : written) {
            try {
                m_seams.sync(folder);
            } catch (...) {
                // Leaving by an error already: the flush of the other folders still runs.
            }
        }
    });
    const bool subset = !m_only.empty();
    for (int k = 0; k < (subset ? static_cast<int>(m_only.size()) : m_rows.count()); ++k) {
        if (m_view.stopRequested())
            break;
        const int i = subset ? m_only[static_cast<size_t>(k)] : k;
        if (i >= m_rows.count())
            break;
        m_view.showPass(k + 1, subset ? static_cast<int>(m_only.size()) : m_rows.count(), m_rows.row(i).caption);
        m_view.processMessages();
        // Handling messages may have shortened the list, so the index is checked again before the
        // row is read.
        if (i >= m_rows.count())
            break;
        TransferPass pass{i, m_view.destination(), mediumName(m_rows, i, m_numbered), m_rows.path(i), false};
        pass.caption = m_rows.row(i).caption;
        FlushCopy flush;
        if (!mediumCanHoldName(pass.name)) {
            pass.error = ENAMETOOLONG;
        } else if (platform::fs::isPlainFileName(pass.name)) {
            flush = m_seams.copy(pass.source, platform::fs::includeTrailingPathDelimiter(pass.folder) + pass.name);
            // Recorded even when the copy failed, so the folder is synced in either case.
            written.insert(pass.folder);
            if (!flush && m_seams.copyError)
                pass.error = m_seams.copyError();
        }
        passes.push_back(pass);
        positions.push_back(k + 1);
        // Must come before the two assignments below, which would overwrite the previous file's
        // state; it also keeps flushes from overlapping.
        settle();
        inFlight = passes.size() - 1;
        awaitFlush = flush ? m_seams.startFlush(std::move(flush)) : FlushCopy();
        m_view.processMessages();
    }
    // The last file is still in flight here, also after a stop.
    settle();
    return passes;
}
