#pragma once

#include <functional>

#include <QString>

#include "transfer/destination/DriveStatus.h"
#include "transfer/medium/OrderCheck.h"
#include "transfer/reorder/ReorderSeams.h"
#include "transfer/run/TransferEngine.h"

// What the destination's commands do to the world: copy, wait and flush during a run, read the
// medium back, move entries for a reorder, and tell what drive a folder is on. The program uses
// the live ones; tests hand the controller their own.
struct TransferServices {
    TransferSeams copying;
    OrderCheckSeams orderCheck;
    ReorderSeams reorder;
    std::function<DriveStatus(const QString& folder)> driveStatusOf;
};

// Every service as the program uses it.
TransferServices liveTransferServices();
