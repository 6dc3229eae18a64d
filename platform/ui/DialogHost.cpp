/*
 * Reads and sets the one shared host that dialog requests go to, with QtDialogHost as the default.
 */
#include "platform/ui/DialogHost.h"

#include "platform/ui/QtDialogHost.h"
#include "platform/ui/Services.h"

namespace platform::ui {

DialogHost::~DialogHost() = default;

DialogHost& dialogHost()
{
    return service<DialogHost, QtDialogHost>();
}

void setDialogHost(DialogHost* host)
{
    installedService<DialogHost>() = host;
}

} // namespace platform::ui
