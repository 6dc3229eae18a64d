/*
 * Draws two open folders and a page flying between them. setActive starts or stops the timer, each
 * tick lets advance step m_frame and request a repaint, and paintEvent works out the page's place
 * from m_frame and m_stopFrame alone.
 */
#include "platform/ui/CopyAnimation.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace platform::ui {
namespace {

// The front flap reaches 3 pixels past the right edge of r. The painter's pen and brush are left
// changed.
void drawOpenFolder(QPainter& p, const QRectF& r)
{
    QPainterPath tab;
    tab.moveTo(r.left(), r.top() + 4);
    tab.lineTo(r.left() + r.width() * 0.35, r.top() + 4);
    tab.lineTo(r.left() + r.width() * 0.42, r.top());
    tab.lineTo(r.left(), r.top());
    p.setPen(QPen(QColor(0x8a, 0x64, 0x14), 1));
    p.setBrush(QColor(0xe8, 0xb6, 0x4c));
    p.drawPath(tab);
    p.drawRect(r.adjusted(0, 4, 0, 0));
    QPolygonF front;
    front << QPointF(r.left(), r.bottom()) << QPointF(r.left() + 5, r.top() + 12)
          << QPointF(r.right() + 3, r.top() + 12) << QPointF(r.right(), r.bottom());
    p.setBrush(QColor(0xf7, 0xd5, 0x7a));
    p.drawPolygon(front);
}

} // namespace

CopyAnimation::CopyAnimation(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(60);
    connect(&m_timer, &QTimer::timeout, this, &CopyAnimation::advance);
}

void CopyAnimation::setActive(bool active)
{
    if (active) {
        m_frame = 0;
        m_timer.start();
    } else {
        // m_frame is kept, so a page stopped in flight stays drawn where it was.
        m_timer.stop();
    }
    update();
}

void CopyAnimation::advance()
{
    // The test is >=, so a stop frame lowered below the current frame wraps at the next tick.
    m_frame = m_frame >= m_stopFrame ? 0 : m_frame + 1;
    update();
}

void CopyAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    const QRectF from(16, h - 40, 44, 32);
    const QRectF to(width() - 60, h - 40, 44, 32);
    drawOpenFolder(p, from);
    drawOpenFolder(p, to);
    if (!active() && m_frame == 0)
        return;
    // The page rises out of the left folder, flies in an arc and sinks into the right one.
    const qreal t = static_cast<qreal>(m_frame) / (m_stopFrame > 0 ? m_stopFrame : 1);
    const qreal x = from.center().x() + (to.center().x() - from.center().x()) * t;
    // The sine is 0 at both ends. Halfway it is 1, and y = (h - 36) - (h - 44) = 8, near the top
    // at any widget height.
    const qreal y = from.top() + 4 - std::sin(t * M_PI) * (h - 44);
    p.save();
    p.translate(x, y);
    // The tilt runs from -20 to 20 degrees, about the page's centre because the origin was moved
    // there first.
    p.rotate(-20 + 40 * t);
    const QRectF page(-8, -11, 16, 21);
    p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1));
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(-5, -6 + line * 4), QPointF(5, -6 + line * 4));
    p.restore();
}

} // namespace platform::ui
