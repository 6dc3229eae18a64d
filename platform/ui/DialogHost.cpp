#include "platform/ui/DialogHost.h"

#include "platform/ui/QtDialogHost.h"

namespace platform::ui {
namespace {

DialogHost*& installed()
{
    static DialogHost* host = nullptr;
    return host;
}

} // namespace

DialogHost::~DialogHost() = default;

DialogHost& dialogHost()
{
    static QtDialogHost real;
    return installed() ? *installed() : real;
}

void setDialogHost(DialogHost* host)
{
    installed() = host;
}

} // namespace platform::ui
