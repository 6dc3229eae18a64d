#pragma once

#include <QString>

// What a transfer shows and asks while it runs: the progress dialog and the destination field,
// seen through the few things the run needs of them.
class TransferView {
public:
    virtual ~TransferView();
    // The stop button has been pressed.
    virtual bool stopRequested() const = 0;
    // Pass number of count begins on the row captioned caption: show the dialog with the progress text.
    virtual void showPass(int number, int count, const QString& caption) = 0;
    // The pass has ended, its copy done or failed: the bar stands at position.
    virtual void passDone(int position) = 0;
    // The destination folder as the field holds it now.
    virtual QString destination() const = 0;
    // Handles what is waiting in the queue: repaints, a click on the stop button, other commands.
    virtual void processMessages() = 0;
};
