#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "transfer/run/TransferPass.h"

class TrackRows;

// What the medium holds after a run, read back in its own order.
struct OrderReport {
    int copied = 0;                 // files this run copied
    int copiedInPlace = 0;          // of those, how many the medium shows, whole
    int present = 0;                // the list's files on the medium, whole, each name once
    int outOfOrder = 0;             // of those, how many stand out of list order (FAT and exFAT only)
    bool orderChecked = false;      // every folder looked at keeps the order of its entries
    std::vector<int> notArrived;    // rows whose file is not on the medium, whole
    int otherSize = 0;              // of those, how many have a file of their name there of another size
    std::vector<int> otherSizeRows; // those rows
    // Rows whose name an earlier row of the list already takes in their folder: only the first
    // row of a name is copied. They are neither present nor in notArrived.
    std::vector<int> sameName;
    // Rows whose song is there, whole, but under a stale name (a number that is not its place, or
    // none where names are numbered): present, and out of order. Their names as the medium has them.
    std::vector<int> staleRows;
    QStringList staleNames;
    // A folder that could not be read at all (the medium pulled out, its driver gone): its rows
    // are judged neither way. The error number and the folder; 0 when every folder was read.
    int unreadableError = 0;
    QString unreadableFolder;
    // The list's files on the medium, whole, in list order, each name once: their folder as the
    // list gave it, and their name as the medium spells it.
    std::vector<std::pair<QString, QString>> songs;
    // Each folder's names as the check read them, in the medium's order: what a later look compares
    // with to tell whether anything changed.
    std::map<QString, QStringList> listed;
};

// A folder's names in on-disk order, or the system's error number when it could not be read.
struct FolderNames {
    FolderNames(QStringList listed = {}, int failure = 0) : names(std::move(listed)), error(failure) {}
    QStringList names;
    int error = 0;
};

// How the check sees the file systems, replaceable by tests.
struct OrderCheckSeams {
    std::function<FolderNames(const QString& folder)> list;
    std::function<std::int64_t(const QString& path)> size; // -1 when there is no such file
    std::function<bool(const QString& folder)> keepsEntryOrder;
};

// Reads each folder once and judges the whole list against it. A row's file has arrived when a file
// of its name stands in its folder with the size of its source, whether this run or an earlier one
// put it there; on FAT and exFAT names match as the medium matches them, without regard to case.
// Files out of order are counted as the fewest that would have to move: the list's files there
// minus the longest run of them that stands in list order on the medium. A name the list holds
// twice counts at its first row; the later rows of that name are counted apart (sameName). With
// staleNames, a row whose name is not there is found under a stale name too (findSongs): such a
// song counts as out of order.
OrderReport checkOrder(const std::vector<TransferPass>& passes, const OrderCheckSeams& seams, bool staleNames = false);

// The rows whose song is in folder under a stale name (findSongs): a transfer with numbered names
// does not copy them again.
std::vector<int> rowsUnderStaleNames(const TrackRows& rows, const QString& folder, const OrderCheckSeams& seams);

// The real file systems: directory search, file sizes, and FAT or exFAT by the mount's type.
OrderCheckSeams liveOrderCheckSeams();

// What the status bar advises for files out of order: the command that puts them in order without
// copying, or (where that cannot help: the top folder of a medium, or right after it ran) emptying
// the folder and transferring again.
enum class OrderRemedy { Update, EmptyAndTransfer };

// Whether a folder's listing failed because the medium is out of reach (pulled out, its file
// system's process gone, unreadable), rather than because the folder is simply not there.
bool isOutOfReach(int error);

// The status bar's sentence for a report: the whole folder against the list.
QString orderSentence(const OrderReport& report, OrderRemedy remedy);

// The rows the list draws red after a command, each with its reason in the status sentence's words
// (the row's tooltip): not on the medium, a file of that name with another size, a name an earlier
// row takes, a stale name.
struct RedRows {
    std::vector<int> rows;
    std::vector<QString> reasons;
};
RedRows redRowsOf(const OrderReport& report);

// The captions of the rows whose name on the medium an earlier row already takes, in list order; on
// a medium that matches names without regard to case (caseless), names that differ only in case are
// one. Numbered names are never one.
QStringList repeatedNames(const TrackRows& rows, bool caseless, bool numbered);
// The question asked before a transfer that meets such rows: only the first row of each name is
// copied.
QString sameNameQuestion(const QStringList& repeated);

// The verdict in a few words, for the place in the main window where it stays in sight:
// "転送先：12曲すべてリストの順に並んでいます", "転送先を読めません（…）", ...
QString verdictInBrief(const OrderReport& report);
