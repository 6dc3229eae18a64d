/*
 * Raises a window through Qt, except on the offscreen and minimal platforms, where the call does
 * nothing.
 */
#include "platform/ui/WindowStacking.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform::ui {

void bringToFront(QWidget* window)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    window->raise();
}

} // namespace platform::ui
