#pragma once

class QPrinter;

namespace platform::ui {

// The printer the program prints on for the whole run; the printer setup dialog changes it.
QPrinter& printer();

} // namespace platform::ui
