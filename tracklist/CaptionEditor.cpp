/*
 * Supplies the in-place caption editor, a frameless line edit that refuses drops.
 */
#include "tracklist/CaptionEditor.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class CaptionLineEdit : public QLineEdit {
public:
    explicit CaptionLineEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QLineEdit::keyPressEvent(event);
        // QLineEdit ignores keys it has no use for, and Qt passes ignored keys to the parent.
        event->accept();
    }
};

} // namespace

QWidget* CaptionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new CaptionLineEdit(parent);
    editor->setFrame(false);
    return editor;
}
