#pragma once

#include "transfer/run/TransferEngine.h"

// The real copy without overwrite, each copy and flush on a thread of its own, the wait that keeps
// the windows painting, and the flush of the file system.
TransferSeams liveTransferSeams();
