#pragma once

#include <cstdint>

#include <QFrame>

#include "tracklist/Totals.h"

class QLabel;

namespace platform::ui {
class ProgressMeter;
}

// The sunken panel under the list: the totals line (Label1), the meter of the list's size against
// the destination's room (ProgressBar1) and the verdict (Label4), laid out one after another.
class TrackListPanel : public QFrame {
    Q_OBJECT
public:
    explicit TrackListPanel(QWidget* parent);

    QLabel* Label1 = nullptr;
    platform::ui::ProgressMeter* ProgressBar1 = nullptr;
    QLabel* Label4 = nullptr;

    void showTotals(int rows, std::int64_t totalBytes);
    // The room at the destination, in whole KiB: the meter's maximum.
    void setCapacityKiB(int capacityKiB);
    // The list's size on the meter, and the verdict beside it.
    void showVerdict(int listKiB, const Verdict& verdict);

private:
    // Sizes the totals line and places the meter and the verdict after it, once the event loop is
    // reached after a change.
    void requestLayout();
    void layOut();

    bool m_layoutPending = false;
};
