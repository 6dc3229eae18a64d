/*
 * Colours the rows that did not arrive and supplies a frameless caption editor, which accepts the
 * key presses it receives so that they don't travel on to the parent widget.
 */
#include "tracklist/TrackDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "tracklist/TrackRows.h"

namespace {

class CaptionLineEdit : public QLineEdit {
public:
    explicit CaptionLineEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QLineEdit::keyPressEvent(event);
        event->accept();
    }
};

} // namespace

void TrackDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Runs after the base class has filled in the option. Selected rows are drawn with
    // HighlightedText, so both colours are set.
    if (index.data(TrackRows::kNotArrivedRole).toBool()) {
        option->palette.setColor(QPalette::Text, QColor(255, 0, 0));
        option->palette.setColor(QPalette::HighlightedText, QColor(255, 160, 160));
    }
}

QWidget* TrackDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new CaptionLineEdit(parent);
    editor->setFrame(false);
    return editor;
}
