#pragma once

#include <functional>

#include <QString>

#include "transfer/destination/DriveStatus.h"

// 自動起動を設定する: writes autorun.inf and the program's icon at the root of the destination's
// drive, so that a Windows PC starts the program when the medium is inserted.
class AutorunCommand {
public:
    using DriveStatusOf = std::function<DriveStatus(const QString& folder)>;
    explicit AutorunCommand(DriveStatusOf driveStatusOf);
    void run(const QString& folder);

private:
    DriveStatusOf m_driveStatusOf;
};
