#include "tracklist/ListSort.h"

#include <algorithm>
#include <numeric>

#include <QCollator>
#include <QLocale>

#include "tracklist/TrackRows.h"

namespace {

// Names compared as a Japanese user reads them: kana in their order, numbers by their value,
// letters without regard to case.
QCollator japaneseCollator()
{
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    return collator;
}

// One row's keys, gathered once; compared with the collator only as far as they differ (a long
// list mostly differs in its first key, so making full collation keys for every text would cost
// more than it saves).
struct RowKey {
    bool untagged = false;
    QStringList parts;
    int track = 0;
    QString tail; // compared after the track number
};

int compareParts(const QCollator& collator, const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (const int c = collator.compare(a[i], b[i]))
            return c;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool before(const QCollator& collator, const RowKey& a, const RowKey& b)
{
    if (a.untagged != b.untagged)
        return b.untagged;
    if (const int c = compareParts(collator, a.parts, b.parts))
        return c < 0;
    if (a.track != b.track)
        return a.track < b.track;
    return collator.compare(a.tail, b.tail) < 0;
}

RowKey keyOf(const TrackRows& rows, int row, ListOrder order)
{
    RowKey key;
    if (order == ListOrder::FileName) {
        key.parts << rows.row(row).caption;
    } else if (order == ListOrder::Folder || !rows.hasTag(row)) {
        // The folders of the path one by one, then its file name.
        key.untagged = order == ListOrder::AlbumTrack;
        key.parts = rows.path(row).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    } else {
        key.parts << rows.artist(row) << rows.album(row);
        key.track = rows.track(row).toInt();
        key.tail = rows.title(row);
    }
    return key;
}

} // namespace

std::vector<int> sortedOrder(const TrackRows& rows, ListOrder order)
{
    std::vector<int> result(static_cast<size_t>(rows.count()));
    std::iota(result.begin(), result.end(), 0);
    if (order == ListOrder::Reversed) {
        std::reverse(result.begin(), result.end());
        return result;
    }
    const QCollator collator = japaneseCollator();
    std::vector<RowKey> keys;
    keys.reserve(result.size());
    for (int row = 0; row < rows.count(); ++row)
        keys.push_back(keyOf(rows, row, order));
    std::stable_sort(result.begin(), result.end(), [&](int a, int b) {
        return before(collator, keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
    });
    return result;
}

std::vector<int> inverseOrder(const std::vector<int>& order)
{
    std::vector<int> inverse(order.size());
    for (size_t place = 0; place < order.size(); ++place)
        inverse[static_cast<size_t>(order[place])] = static_cast<int>(place);
    return inverse;
}
