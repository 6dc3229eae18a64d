/*
 * Stores the limits and position as given and recomputes the displayed bar from them after each
 * change.
 */
#include "platform/ui/ProgressMeter.h"

#include <algorithm>

namespace platform::ui {

ProgressMeter::ProgressMeter(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    refresh();
}

void ProgressMeter::setMin(int value)
{
    m_min = value;
    refresh();
}

void ProgressMeter::setMax(int value)
{
    m_max = value;
    refresh();
}

void ProgressMeter::setPosition(int value)
{
    m_position = value;
    refresh();
}

void ProgressMeter::refresh()
{
    if (m_max <= m_min) {
        setRange(0, 1);
        setValue(0);
        return;
    }
    // The range must be set first, since QProgressBar ignores a value outside its current range.
    setRange(m_min, m_max);
    setValue(std::clamp(m_position, m_min, m_max));
}

} // namespace platform::ui
