#include "platform/ui/Printer.h"

#include <QPrinter>

namespace platform::ui {

QPrinter& printer()
{
    static QPrinter instance(QPrinter::HighResolution);
    return instance;
}

} // namespace platform::ui
