/*
 * Connects a run to the progress dialog for exactly as long as the object lives. Construction
 * reports the running state, clears the stop flag, resets the bar and starts the animation;
 * destruction stops the animation, closes the dialog and reports the end. In between, the run
 * drives the dialog through the TransferView calls.
 */
#include "transfer/run/ProgressWindow.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/ui/CopyAnimation.h"
#include "platform/ui/ProgressMeter.h"
#include "platform/ui/WaitLoop.h"
#include "platform/ui/WindowStacking.h"
#include "transfer/run/Unit2.h"

ProgressWindow::ProgressWindow(TForm2& dialog, int steps, QLineEdit& destination,
                               std::function<void(bool)> runningChanged)
    : m_dialog(dialog), m_destination(destination), m_runningChanged(std::move(runningChanged))
{
    if (m_runningChanged)
        m_runningChanged(true);
    // The flag lives in the dialog, which outlasts this object: a stop left from an earlier run
    // would end this one before its first pass.
    m_dialog.AbortRequested = false;
    restart(steps);
    m_dialog.Animate1->setActive(true);
}

ProgressWindow::~ProgressWindow()
{
    m_dialog.Animate1->setActive(false);
    m_dialog.close();
    if (m_runningChanged)
        m_runningChanged(false);
}

void ProgressWindow::restart(int steps)
{
    m_dialog.ProgressBar1->setMax(steps);
    m_dialog.ProgressBar1->setMin(0);
    m_dialog.ProgressBar1->setPosition(0);
}

bool ProgressWindow::stopRequested() const
{
    return m_dialog.AbortRequested;
}

void ProgressWindow::showPass(int number, int count, const QString& caption)
{
    m_dialog.show();
    platform::ui::bringToFront(&m_dialog);
    m_dialog.Label1->setText(progressText(number, count, caption));
}

void ProgressWindow::passDone(int position)
{
    m_dialog.ProgressBar1->setPosition(position);
}

QString ProgressWindow::destination() const
{
    return m_destination.text();
}

void ProgressWindow::processMessages()
{
    platform::Application::processMessages();
}

TransferSeams ProgressWindow::offTheGuiThread(const TransferSeams& seams)
{
    // Starting from a copy keeps startFlush, the wait and the error readers as they were.
    TransferSeams moved = seams;
    moved.copy = [copy = seams.copy](const QString& source, const QString& target) {
        // The worker fills this local by reference, so it may be read only once
        // runExcludingUserInput has returned.
        FlushCopy flush;
        platform::ui::runExcludingUserInput([&] { flush = copy(source, target); });
        return flush;
    };
    moved.sync = [sync = seams.sync](const QString& folder) {
        platform::ui::runExcludingUserInput([&] { sync(folder); });
    };
    return moved;
}
