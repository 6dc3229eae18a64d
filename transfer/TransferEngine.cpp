/*
 * Copies the list's rows one by one into the view's destination and returns a record of each row
 * reached, copied or not. The view can stop the run between rows. Folders written to are flushed
 * once, when run is left.
 */
#include "transfer/TransferEngine.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QScopeGuard>

#include "platform/fs/PathParts.h"
#include "tracklist/TrackRows.h"

TransferView::~TransferView() = default;

QString progressText(int number, int count, const QString& caption)
{
    // The caption goes in last, so a "%1" inside a song's name is not taken for a placeholder.
    return QStringLiteral("(%1/%2) %3").arg(number).arg(count).arg(caption);
}

int transferWaitMs(int transWait)
{
    return std::clamp(transWait, 0, 10000);
}

TransferEngine::TransferEngine(const TrackRows& rows, TransferView& view, TransferSeams seams)
    : m_rows(rows), m_view(view), m_seams(std::move(seams))
{
}

std::vector<TransferPass> TransferEngine::run(int transWait)
{
    const int wait = transferWaitMs(transWait);
    std::vector<TransferPass> passes;
    std::set<QString> written;
    // Declared after written, so it runs while the set still exists, on a normal return and on an
    // exception alike.
    const auto flush = qScopeGuard([&] {
        for (const QString& folder : written) {
            try {
                m_seams.sync(folder);
            } catch (...) {
                // Leaving by an error already: the flush of the other folders still runs.
            }
        }
    });
    for (int i = 0; i < m_rows.count(); ++i) {
        if (m_view.stopRequested())
            break;
        m_view.showPass(i + 1, m_rows.count(), m_rows.row(i).caption);
        m_view.processMessages();
        // Processing messages may have shortened the list, and row i must still exist.
        if (i >= m_rows.count())
            break;
        TransferPass pass{i, m_view.destination(), m_rows.row(i).caption, m_rows.subItem(i, 1), false};
        if (platform::fs::isPlainFileName(pass.name)) {
            pass.copied =
                m_seams.copy(pass.source, platform::fs::includeTrailingPathDelimiter(pass.folder) + pass.name);
            written.insert(pass.folder);
        }
        passes.push_back(pass);
        m_view.passDone(i + 1);
        m_seams.wait(wait);
        m_view.processMessages();
    }
    return passes;
}
