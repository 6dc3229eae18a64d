#pragma once

#include <QRect>
#include <QStatusBar>

// The main window's status bar. A sentence too long for the room left beside the verdict is shown
// cut in the middle, so that its start and its end (where a failure is said) stay in sight; the
// whole sentence is its tooltip, and a click shows it in a box.
class SentenceBar : public QStatusBar {
    Q_OBJECT
public:
    explicit SentenceBar(QWidget* parent = nullptr);

    // The text as it is drawn now: the current message, cut to fit where it must.
    QString shownText() const;
    bool isCut() const { return !currentMessage().isEmpty() && shownText() != currentMessage(); }
    // Where the message is drawn.
    QRect messageRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
