#pragma once

#include <QTimer>
#include <QWidget>

namespace platform::ui {

// The file-copy animation: a page travelling from one folder to another, 32 frames, played by the
// widget itself while it is active, from the first frame to the stop frame and round again.
class CopyAnimation : public QWidget {
    Q_OBJECT
public:
    explicit CopyAnimation(QWidget* parent = nullptr);

    bool active() const { return m_timer.isActive(); }
    void setActive(bool active);
    int frame() const { return m_frame; }
    void setStopFrame(int frame) { m_stopFrame = frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    QTimer m_timer;
    int m_frame = 0;
    int m_stopFrame = 31;
};

} // namespace platform::ui
