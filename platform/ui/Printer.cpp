/*
 * Holds the program's one QPrinter, created on first use and replaced whole by renewPrinter.
 */
#include "platform/ui/Printer.h"

#include <memory>

#include <QPrinter>

namespace platform::ui {
namespace {

std::unique_ptr<QPrinter>& instance()
{
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer;
}

} // namespace

QPrinter& printer()
{
    return *instance();
}

void renewPrinter()
{
    const QPrinter& old = *instance();
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(old.outputFormat());
    // Setting a valid printer name switches QPrinter to native output, which would undo a PDF
    // format copied just before.
    if (old.outputFormat() == QPrinter::NativeFormat)
        fresh->setPrinterName(old.printerName());
    fresh->setOutputFileName(old.outputFileName());
    fresh->setPageLayout(old.pageLayout());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setColorMode(old.colorMode());
    fresh->setDuplex(old.duplex());
    // This destroys the printer that old refers to, so all copying must be finished first.
    instance() = std::move(fresh);
}

} // namespace platform::ui
