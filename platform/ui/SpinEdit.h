#pragma once

#include <functional>

#include <QAbstractSpinBox>

namespace platform::ui {

// The original class library's numeric spin edit. Its text is free (it may hold something that is
// no number at all); the range applies only when MaxValue differs from MinValue, and then only when
// the value is set, stepped, or the field loses the focus.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void setMinValue(int value) { m_min = value; }
    void setMaxValue(int value) { m_max = value; }

    QString text() const;
    void setText(const QString& text);

    // The text as a whole number, without the range. A text that is no whole number reads as
    // MinValue, and the text becomes MinValue too.
    int value();
    // Brings the number into the range and shows it as decimal text.
    void setValue(int value);

    // Called for each typed character that the field's own check let through; setting the
    // character to NUL discards it.
    std::function<void(QChar&)> onKeyPress;

protected:
    bool event(QEvent* event) override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int checked(int value) const;
    // Whether a character may enter the field, after the form's onKeyPress had its say.
    bool admits(QChar& key) const;

    int m_min = 0;
    int m_max = 0;
    int m_increment = 1;
};

} // namespace platform::ui
