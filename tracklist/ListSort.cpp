#include "tracklist/ListSort.h"

#include <algorithm>
#include <numeric>

#include <QCollator>
#include <QCollatorSortKey>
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

// One row's keys, worked out once: a comparison then never reads the texts again.
struct RowKey {
    bool untagged = false;
    std::vector<QCollatorSortKey> parts;
    int track = 0;
    std::vector<QCollatorSortKey> tail; // compared after the track number
};

int compareParts(const std::vector<QCollatorSortKey>& a, const std::vector<QCollatorSortKey>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (const int c = a[i].compare(b[i]))
            return c;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool before(const RowKey& a, const RowKey& b)
{
    if (a.untagged != b.untagged)
        return b.untagged;
    if (const int c = compareParts(a.parts, b.parts))
        return c < 0;
    if (a.track != b.track)
        return a.track < b.track;
    return compareParts(a.tail, b.tail) < 0;
}

// The folders of a path one by one, then its file name.
std::vector<QCollatorSortKey> pathKeys(const QCollator& collator, const QString& path)
{
    std::vector<QCollatorSortKey> keys;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        keys.push_back(collator.sortKey(part));
    return keys;
}

RowKey keyOf(const QCollator& collator, const TrackRows& rows, int row, ListOrder order)
{
    RowKey key;
    const QString path = rows.subItem(row, 1);
    if (order == ListOrder::FileName) {
        key.parts.push_back(collator.sortKey(rows.row(row).caption));
    } else if (order == ListOrder::Folder || !rows.hasSubItem(row, 2)) {
        key.untagged = order == ListOrder::AlbumTrack;
        key.parts = pathKeys(collator, path);
    } else {
        key.parts = {collator.sortKey(rows.subItem(row, 2)), collator.sortKey(rows.subItem(row, 3))};
        key.track = rows.subItem(row, 4).toInt();
        key.tail = {collator.sortKey(rows.subItem(row, 5))};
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
        keys.push_back(keyOf(collator, rows, row, order));
    std::stable_sort(result.begin(), result.end(),
                     [&](int a, int b) { return before(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]); });
    return result;
}

std::vector<int> inverseOrder(const std::vector<int>& order)
{
    std::vector<int> inverse(order.size());
    for (size_t place = 0; place < order.size(); ++place)
        inverse[static_cast<size_t>(order[place])] = static_cast<int>(place);
    return inverse;
}
