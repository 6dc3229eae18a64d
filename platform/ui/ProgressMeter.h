#pragma once

#include <QProgressBar>

namespace platform::ui {

// A progress bar with the original's rules: the maximum and position are plain properties; a
// position outside the range shows clamped but is kept as set; an empty range (maximum equal to
// minimum) shows an empty bar instead of Qt's busy indicator.
class ProgressMeter : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressMeter(QWidget* parent = nullptr);

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);

private:
    void refresh();

    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

} // namespace platform::ui
