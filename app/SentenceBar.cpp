/*
 * Paints the status message within the room its neighbours leave, and offers the whole text when
 * it had to be cut. messageRect measures that room, shownText elides the message to it, and isCut
 * compares the two. Painting, cursor, tooltip and click all go through these, and no result is
 * stored, so they follow the current layout.
 */
#include "app/SentenceBar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>
#include <QToolTip>

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageDlg.h"

namespace {

constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;

} // namespace

SentenceBar::SentenceBar(QWidget* parent) : QStatusBar(parent)
{
    // Clearing the message also arrives here; isCut is then false and the arrow returns.
    connect(this, &QStatusBar::messageChanged, this, [this] {
        setCursor(isCut() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    });
}

QRect SentenceBar::messageRect() const
{
    // The room left of the first permanent widget (the verdict) and of the size grip.
    int right = width() - kRightMargin;
    if (const auto* grip = findChild<QSizeGrip*>(); grip && grip->isVisible())
        right = std::min(right, grip->x());
    // The leftmost visible child sets the limit. With a width of 400, no grip and a label at x
    // 300, right drops from 388 to 298 and the message gets 292 pixels.
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible() && !qobject_cast<const QSizeGrip*>(widget) && widget->x() > kLeftMargin)
            right = std::min(right, widget->x() - 2);
    }
    // Never negative, even when the bar is narrower than its margins.
    return QRect(kLeftMargin, 0, std::max(0, right - kLeftMargin), height());
}

QString SentenceBar::shownText() const
{
    const QString message = currentMessage();
    if (message.isEmpty())
        return message;
    return fontMetrics().elidedText(message, Qt::ElideMiddle, messageRect().width());
}

void SentenceBar::paintEvent(QPaintEvent* event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As the status bar draws itself, with the message cut to its room.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    // The base class is bypassed while a message shows, so the frames round the visible children
    // are drawn here; the size grip gets none.
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || !widget->isVisible() || qobject_cast<const QSizeGrip*>(widget))
            continue;
        QStyleOption frame;
        frame.rect = widget->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, widget);
    }
    painter.setPen(palette().windowText().color());
    painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

bool SentenceBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isCut() && messageRect().contains(help->pos())) {
            // Rich text, escaped, so that the tooltip wraps a long sentence and shows a name that
            // looks like markup as it is.
            QToolTip::showText(help->globalPos(), QStringLiteral("<qt>%1</qt>").arg(currentMessage().toHtmlEscaped()),
                               this, messageRect());
            return true;
        }
        QToolTip::hideText();
    }
    // Resizing changes the room without a messageChanged signal, so the cursor is chosen again
    // here.
    if (event->type() == QEvent::Resize)
        setCursor(isCut() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return QStatusBar::event(event);
}

void SentenceBar::mouseReleaseEvent(QMouseEvent* event)
{
    QStatusBar::mouseReleaseEvent(event);
    // Only a left release over a cut message opens the box; the base class has already had the
    // event.
    if (event->button() != Qt::LeftButton || !isCut() || !messageRect().contains(event->position().toPoint()))
        return;
    const QString whole = currentMessage();
    platform::ui::guarded(
        [&] { platform::ui::MessageDlg(whole, platform::ui::MsgDlgType::Information, platform::ui::mbOK); });
}
