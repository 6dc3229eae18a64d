#pragma once

#include <functional>

#include <QString>

#include "transfer/run/TransferEngine.h"

class QLineEdit;
class TForm2;

// The progress dialog and the destination field as a run sees them: the transfer's copies, and the
// moves of a reorder, with one bar. The copy, the flush and each move run on a worker thread while
// the dialog keeps painting and user input waits for the next processMessages(). For as long as it
// exists the window is in its running state.
class ProgressWindow : public TransferView {
public:
    ProgressWindow(TForm2& dialog, int steps, QLineEdit& destination, std::function<void(bool)> runningChanged);
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // A new stretch of the run (the moves after the copies) with its own count on the bar.
    void restart(int steps);

    bool stopRequested() const override;
    void showPass(int number, int count, const QString& caption) override;
    void passDone(int position) override;
    QString destination() const override;
    void processMessages() override;

    // The seams with the copy and the flush moved off the GUI thread.
    static TransferSeams offTheGuiThread(const TransferSeams& seams);

private:
    TForm2& m_dialog;
    QLineEdit& m_destination;
    std::function<void(bool)> m_runningChanged;
};
