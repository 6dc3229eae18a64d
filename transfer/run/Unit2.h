#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform::ui {
class CopyAnimation;
class ProgressMeter;
} // namespace platform::ui

// The transfer progress dialog: which file is being copied, a bar of files done, the copy
// animation and the stop button. Modeless and always on top; closing it only hides it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr;
    platform::ui::CopyAnimation* Animate1 = nullptr;
    QLabel* Label1 = nullptr;
    platform::ui::ProgressMeter* ProgressBar1 = nullptr;
    bool AbortRequested = false;

    void Button1Click();

protected:
    // Esc does not hide the dialog in the middle of a run; only the close box does.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm2* Form2;
