#include "platform/ui/SpinEdit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/text/Numbers.h"

namespace platform::ui {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

int SpinEdit::checked(int value) const
{
    if (m_max == m_min)
        return value;
    return std::clamp(value, m_min, m_max);
}

int SpinEdit::value()
{
    const auto number = text::toInt32(text());
    if (number)
        return *number;
    setText(QString::number(m_min));
    return m_min;
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(checked(value)));
}

void SpinEdit::stepBy(int steps)
{
    const auto current = text::toInt32(text()).value_or(m_min);
    const long long next = static_cast<long long>(current) + static_cast<long long>(steps) * m_increment;
    setValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const
{
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
        QChar key = typed[0];
        // The field's own check: digits, signs and the decimal separator.
        const bool own = key.isDigit() || key == QLatin1Char('+') || key == QLatin1Char('-') || key == QLatin1Char('.');
        if (own && onKeyPress)
            onKeyPress(key);
        if (!own || key.isNull()) {
            event->accept();
            return;
        }
    } else if (typed == QStringLiteral("\b") && onKeyPress) {
        QChar key(8);
        onKeyPress(key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_max != m_min) {
        const auto number = text::toInt32(text());
        if (number && checked(*number) != *number)
            setValue(*number);
    }
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace platform::ui
