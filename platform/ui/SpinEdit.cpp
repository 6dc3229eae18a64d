/*
 * A whole-number field whose line edit text is the only stored value; numbers are parsed from it
 * on demand. Typed keys and input-method text both pass through admits(), while setText() bypasses
 * that check. Setting and stepping go through checked(), which applies the range, and losing the
 * focus applies it to text typed by hand.
 */
#include "platform/ui/SpinEdit.h"

#include <algorithm>

#include <QInputMethodEvent>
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
    // Equal limits, the initial 0 and 0 included, mean no range at all. Otherwise std::clamp needs
    // m_min to be no greater than m_max.
    if (m_max == m_min)
        return value;
    return std::clamp(value, m_min, m_max);
}

int SpinEdit::value()
{
    const auto number = text::toInt32(text());
    if (number)
        return *number;
    // Not const because of this: asking for the value of a text such as "abc" replaces it on
    // screen with the minimum.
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
    // Computed in 64 bits so that a step at the edge of int cannot overflow: 2147483647 plus 1 is
    // held to 2147483647 below, before the range applies. Text that is no number steps from the
    // minimum.
    const long long next = static_cast<long long>(current) + static_cast<long long>(steps) * m_increment;
    setValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both arrows stay enabled even at a limit, where setValue() simply holds the number.
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    // Accepting everything keeps the base class from rejecting or correcting free text; the empty
    // fixup() likewise leaves it alone.
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const
{
}

// The field's own check: ASCII digits, signs and the decimal separator; then the form's own.
bool SpinEdit::admits(QChar& key) const
{
    const bool own = (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('+')
                     || key == QLatin1Char('-') || key == QLatin1Char('.');
    // The verdict in own is fixed before the callback, which may change key. Refused characters
    // never reach the callback.
    if (own && onKeyPress)
        onKeyPress(key);
    return own && !key.isNull();
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
        QChar key = typed[0];
        if (!admits(key)) {
            event->accept();
            return;
        }
    } else if (typed == QStringLiteral("\b") && onKeyPress) {
        // Backspace is not printable, so it skips the character check, but the form's handler may
        // still cancel it by setting NUL.
        QChar key(8);
        onKeyPress(key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    // Other control keys and keys without text, such as the arrows, arrive here unchecked.
    QAbstractSpinBox::keyPressEvent(event);
}

// Text from an input method passes the same checks as typed keys, one character at a time; the
// full-width digits a Japanese input method commits count as the digits they are.
bool SpinEdit::event(QEvent* event)
{
    // The spin box hands input-method text straight to its line edit; it is checked here first.
    if (event->type() == QEvent::InputMethod) {
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    return QAbstractSpinBox::event(event);
}

void SpinEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QString admitted;
    for (QChar key : event->commitString()) {
        if (key.unicode() >= 0xFF10 && key.unicode() <= 0xFF19)
            key = QChar(u'0' + (key.unicode() - 0xFF10));
        if (admits(key))
            admitted += key;
    }
    // Also true for a pure composition update, whose commit string is empty, so the original event
    // passes on untouched.
    if (admitted == event->commitString()) {
        QAbstractSpinBox::event(event);
        return;
    }
    // The commit text cannot just be dropped in part, so a new event carries what is left: "１a2"
    // is committed as "12". Calling the base class event() avoids coming back through the override
    // above.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QAbstractSpinBox::event(&filtered);
    event->accept();
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_max != m_min) {
        const auto number = text::toInt32(text());
        // Only a number outside the range is rewritten; text that is no number stays as typed.
        if (number && checked(*number) != *number)
            setValue(*number);
    }
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace platform::ui
