#pragma once

#include <functional>

#include <QString>

#include "transfer/DriveStatus.h"
#include "transfer/OrderCheck.h"
#include "transfer/Reorder.h"
#include "transfer/TransferEngine.h"

// What the destination's commands do to the world: copy, wait and flush during a run, read the
// medium back, move entries for a reorder, and tell what drive a folder is on. The program uses
// the live ones; tests hand the controller their own.
struct TransferServices {
    TransferSeams copying;
    OrderCheckSeams orderCheck;
    ReorderSeams reorder;
    std::function<DriveStatus(const QString& folder)> driveStatusOf;
};

// The real copy without overwrite, the wait that keeps the windows painting, and the flush.
TransferSeams liveTransferSeams();
// Every service as the program uses it.
TransferServices liveTransferServices();
