#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "transfer/TransferEngine.h"

// What the medium holds after a run, read back in its own order.
struct OrderReport {
    int copied = 0;              // files this run copied
    int copiedInPlace = 0;       // of those, how many the medium shows, whole
    int outOfOrder = 0;          // of those, how many stand out of list order (FAT and exFAT only)
    bool orderChecked = false;   // every folder copied into keeps the order of its entries
    std::vector<int> notArrived; // rows whose file is not on the medium, whole
};

// How the check sees the file systems, replaceable by tests.
struct OrderCheckSeams {
    std::function<QStringList(const QString& folder)> list; // names in on-disk order
    std::function<std::int64_t(const QString& path)> size;  // -1 when there is no such file
    std::function<bool(const QString& folder)> keepsEntryOrder;
};

// Reads each folder copied into once. A row's file has arrived when a file of its name stands in
// its folder with the size of its source, whether this run or an earlier one put it there. Files
// out of order are counted as the fewest that would have to move: the copied files minus the
// longest run of them that stands in list order on the medium.
OrderReport checkOrder(const std::vector<TransferPass>& passes, const OrderCheckSeams& seams);

// The real file systems: directory search, file sizes, and FAT or exFAT by the mount's type.
OrderCheckSeams liveOrderCheckSeams();

// The status bar's sentence for a report; empty when the run copied nothing.
QString orderSentence(const OrderReport& report);
