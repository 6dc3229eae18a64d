#pragma once

#include <QWidget>

// A panel that shows one colour value of the original form (0x00BBGGRR) as a swatch and keeps
// that value exactly as set.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);
    int color() const { return m_color; }
    void setColor(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_color = 0;
};
