#pragma once

class QPrinter;

namespace platform::ui {

// The printer the program prints on for the whole run; the printer setup dialog changes it.
QPrinter& printer();

// Replaces the printer with a fresh one that keeps the user's choices (printer, output file, page
// layout, copies). A print that could not start leaves Qt's printer refusing every later change;
// the fresh one takes them again. Any reference to the old printer is gone.
void renewPrinter();

} // namespace platform::ui
