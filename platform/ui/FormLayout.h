#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// Controls placed as the original forms place them: at fixed positions, named like the form
// designer named them (the object name tests find them by).
namespace platform::ui {

// A label at (left, top), sized to its text.
QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);

// Any other control, with its geometry.
template <class Widget>
Widget* place(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// A sunken horizontal line between groups of controls.
void placeBevel(QWidget* parent, const QString& name, const QRect& geometry);

// A push button with its geometry. A focused button takes Enter, as on the original platform.
QPushButton* placeButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

} // namespace platform::ui
