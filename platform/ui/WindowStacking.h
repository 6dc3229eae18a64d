#pragma once

class QWidget;

namespace platform::ui {

// Raises a shown window above the others where the window system stacks windows (the offscreen
// platform does not, and says so at every call).
void bringToFront(QWidget* window);

} // namespace platform::ui
