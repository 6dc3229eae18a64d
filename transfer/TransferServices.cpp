/*
 * Bundles the live copying, order check, reorder and drive status functions into the one object
 * the commands draw on.
 */
#include "transfer/TransferServices.h"

#include "platform/fs/Mounts.h"
#include "transfer/reorder/Reorder.h"
#include "transfer/run/LiveTransferSeams.h"

TransferServices liveTransferServices()
{
    TransferServices services;
    services.copying = liveTransferSeams();
    services.orderCheck = liveOrderCheckSeams();
    services.reorder = liveReorderSeams();
    // Mounts are read at each call, so a newly mounted medium is seen.
    services.driveStatusOf = [](const QString& folder) {
        return driveStatusOf(folder, platform::fs::currentMounts(), QStringLiteral("/sys"));
    };
    return services;
}
