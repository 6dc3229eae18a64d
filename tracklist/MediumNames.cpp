/*
 * Names the list's rows as files on the medium and finds those songs again in a folder listing.
 * findSongs works in two passes: exact names claim their entries first, then the songs left over
 * are matched by caption and size against the unclaimed entries. The result vectors run parallel
 * to wanted, and the entry numbers in them index names.
 */
#include "tracklist/MediumNames.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "tracklist/TrackRows.h"

namespace {

constexpr int kLongestName = 255;

// The caption a stale name "12 caption" carries after its number, or nothing.
std::optional<QString> afterNumber(const QString& name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= QLatin1Char('0') && name[digits] <= QLatin1Char('9'))
        ++digits;
    // At least one character must follow the space: "001 Intro.mp3" gives "Intro.mp3", while "001
    // " and "Intro.mp3" give nothing.
    if (digits == 0 || digits + 1 >= name.size() || name[digits] != QLatin1Char(' '))
        return std::nullopt;
    return name.mid(digits + 1);
}

} // namespace

int numberWidth(int count)
{
    return std::max(3, static_cast<int>(QString::number(count).size()));
}

QString mediumName(const TrackRows& rows, int row, bool numbered)
{
    const QString& caption = rows.row(row).caption;
    if (!numbered)
        return caption;
    // Row 6 of 40 gets "007 ", and of 1200 "0007 ". The caption is joined after arg(), so a "%1"
    // inside it stays as it is.
    return QStringLiteral("%1 ").arg(row + 1, numberWidth(rows.count()), 10, QLatin1Char('0')) + caption;
}

bool mediumCanHoldName(const QString& name)
{
    return name.size() <= kLongestName;
}

int SongsFound::staleCount() const
{
    return static_cast<int>(std::count(stale.begin(), stale.end(), true));
}

SongsFound findSongs(const std::vector<WantedSong>& wanted, const QStringList& names, bool caseless, bool staleToo,
                     const std::function<std::int64_t(int entry)>& entrySize,
                     const std::function<std::int64_t(int song)>& sourceSize)
{
    const auto keyOf = [caseless](const QString& name) { return caseless ? name.toCaseFolded() : name; };
    SongsFound found;
    found.entry.assign(wanted.size(), -1);
    found.stale.assign(wanted.size(), false);
    found.repeated.assign(wanted.size(), false);
    std::map<QString, int> entryOf;
    // emplace keeps the first of two names with the same key; the later entry stays untaken and
    // can still match as stale.
    for (int i = 0; i < names.size(); ++i)
        entryOf.emplace(keyOf(names[i]), i);
    std::vector<bool> taken(static_cast<size_t>(names.size()), false);
    std::map<QString, size_t> wantedNames;
    for (size_t k = 0; k < wanted.size(); ++k) {
        const QString key = keyOf(wanted[k].name);
        if (!wantedNames.emplace(key, k).second) {
            found.repeated[k] = true;
            // A repeated song keeps entry -1 and is left out of the second pass too.
            continue;
        }
        const auto at = entryOf.find(key);
        if (at != entryOf.end()) {
            found.entry[k] = at->second;
            taken[static_cast<size_t>(at->second)] = true;
        }
    }
    if (!staleToo)
        return found;
    // The songs still looked for, by caption, in list order.
    std::map<QString, std::deque<size_t>> waiting;
    for (size_t k = 0; k < wanted.size(); ++k) {
        if (found.entry[k] < 0 && !found.repeated[k])
            waiting[keyOf(wanted[k].caption)].push_back(k);
    }
    if (waiting.empty())
        return found;
    std::map<size_t, std::int64_t> sourceSizes;
    // Remembers each answer, since one song can be compared with several entries.
    const auto sizeOfSong = [&](size_t k) {
        const auto known = sourceSizes.find(k);
        if (known != sourceSizes.end())
            return known->second;
        return sourceSizes.emplace(k, sourceSize(static_cast<int>(k))).first->second;
    };
    for (int i = 0; i < names.size(); ++i) {
        if (taken[static_cast<size_t>(i)])
            continue;
        // The whole name is tried before the part after the number, so "12 Intro.mp3" goes first
        // to a song with exactly that caption.
        std::vector<QString> captions{keyOf(names[i])};
        if (const std::optional<QString> rest = afterNumber(names[i]))
            captions.push_back(keyOf(*rest));
        std::optional<std::int64_t> size;
        for (const QString& caption : captions) {
            const auto songs = waiting.find(caption);
            if (songs == waiting.end())
                continue;
            if (!size)
                size = entrySize(i);
            const auto match = std::find_if(songs->second.begin(), songs->second.end(), [&](size_t k) {
                const std::int64_t source = sizeOfSong(k);
                // Without the sign check, two unknown sizes of -1 would count as equal.
                return *size >= 0 && source == *size;
            });
            if (match == songs->second.end())
                continue;
            found.entry[*match] = i;
            found.stale[*match] = true;
            // A matched song stops waiting, so no second entry can overwrite its place.
            songs->second.erase(match);
            break;
        }
    }
    return found;
}
