/*
 * Builds the strip that shows the totals line, the size meter and the verdict, and keeps the three
 * side by side as their texts change width. New totals change the text at once but only queue the
 * placing. When the controller's UpdateTotals sets totals and then the verdict, the queued pass
 * comes after both and measures both new texts.
 */
#include "tracklist/TrackListPanel.h"

#include <QApplication>
#include <QLabel>

#include "platform/ui/Colors.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ProgressMeter.h"

TrackListPanel::TrackListPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedHeight(30);
    setAutoFillBackground(true);
    const QPalette system = QApplication::palette();
    platform::ui::setPaletteColor(this, QPalette::Window, system.color(QPalette::Dark));

    Label1 = platform::ui::placeLabel(this, QStringLiteral("Label1"), totalsLine(0, 0), 8, 8);
    platform::ui::setPaletteColor(Label1, QPalette::WindowText, system.color(QPalette::ToolTipBase));
    ProgressBar1 = new platform::ui::ProgressMeter(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Starting places until the first layout pass: Label4's 368 is 208 + 150 + 10, the same gap
    // layOut leaves after the meter.
    ProgressBar1->setGeometry(208, 6, 150, 17);
    Label4 = platform::ui::placeLabel(this, QStringLiteral("Label4"), QStringLiteral("Status"), 368, 8);
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label4->adjustSize();
    platform::ui::setPaletteColor(Label4, QPalette::WindowText, system.color(QPalette::WindowText));
}

void TrackListPanel::showTotals(int rows, std::int64_t totalBytes)
{
    Label1->setText(totalsLine(rows, totalBytes));
    requestLayout();
}

void TrackListPanel::setCapacityKiB(int capacityKiB)
{
    ProgressBar1->setMax(capacityKiB);
}

void TrackListPanel::showVerdict(int listKiB, const Verdict& verdict)
{
    ProgressBar1->setPosition(listKiB);
    Label4->setText(verdict.text);
    platform::ui::setPaletteColor(Label4, QPalette::WindowText, QColor(verdict.rgb));
}

void TrackListPanel::requestLayout()
{
    // Measuring a label's text costs more than adding a row, so a long drop lays the panel out
    // once, when the event loop next runs, instead of after every file.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    // With this as the context object, Qt drops the queued call if the panel is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { layOut(); }, Qt::QueuedConnection);
}

// Works from left to right, since each place depends on the width before it: Label1 at 8 and 200
// wide puts the meter at 228 and, with its 150, Label4 at 388.
void TrackListPanel::layOut()
{
    m_layoutPending = false;
    Label1->adjustSize();
    ProgressBar1->move(Label1->x() + Label1->width() + 20, ProgressBar1->y());
    Label4->adjustSize();
    Label4->move(ProgressBar1->x() + ProgressBar1->width() + 10, Label4->y());
}
