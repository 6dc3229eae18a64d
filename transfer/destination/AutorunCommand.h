#pragma once

#include <functional>

#include <QString>

#include "transfer/destination/DriveStatus.h"

class DestinationBar;

// 自動起動を設定する: writes autorun.inf and the program's icon at the root of the destination's
// drive, so that a Windows PC starts the program when the medium is inserted.
class AutorunCommand {
public:
    using DriveStatusOf = std::function<DriveStatus(const QString& folder)>;
    // bar: the folder field that names the destination.
    AutorunCommand(const DestinationBar& bar, DriveStatusOf driveStatusOf);
    void N14Click();

private:
    const DestinationBar& m_bar;
    DriveStatusOf m_driveStatusOf;
};
