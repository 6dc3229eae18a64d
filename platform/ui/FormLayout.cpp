#include "platform/ui/FormLayout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace platform::ui {

QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // A label may come to show a path, a name or a tag: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void placeBevel(QWidget* parent, const QString& name, const QRect& geometry)
{
    place<QFrame>(parent, name, geometry)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

QPushButton* placeButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

} // namespace platform::ui
