// The transfer command: its two checks, then the run under the progress dialog.
#include <functional>
#include <future>
#include <memory>

#include <QLabel>
#include <QLineEdit>

#include "options/Options.h"
#include "platform/Application.h"
#include "platform/fs/CopyFile.h"
#include "platform/fs/FileInfo.h"
#include "platform/ui/CopyAnimation.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/ProgressMeter.h"
#include "platform/ui/WaitLoop.h"
#include "platform/ui/WindowStacking.h"
#include "tracklist/TrackRows.h"
#include "transfer/OrderCheck.h"
#include "transfer/TransferController.h"
#include "transfer/TransferEngine.h"
#include "transfer/Unit2.h"

namespace {

// The progress dialog and the destination field as the run sees them. The copy and the flush run
// on a worker thread while the dialog keeps painting and user input waits for the next
// processMessages(). For as long as it exists the window is in its running state.
class Form2View : public TransferView {
public:
    Form2View(TForm2& dialog, int rows, QLineEdit& destination, std::function<void(bool)> runningChanged)
        : m_dialog(dialog), m_destination(destination), m_runningChanged(std::move(runningChanged))
    {
        if (m_runningChanged)
            m_runningChanged(true);
        m_dialog.AbortRequested = false;
        m_dialog.ProgressBar1->setMax(rows);
        m_dialog.ProgressBar1->setMin(0);
        m_dialog.ProgressBar1->setPosition(0);
        m_dialog.Animate1->setActive(true);
    }
    ~Form2View() override
    {
        m_dialog.Animate1->setActive(false);
        m_dialog.close();
        if (m_runningChanged)
            m_runningChanged(false);
    }
    Form2View(const Form2View&) = delete;
    Form2View& operator=(const Form2View&) = delete;

    bool stopRequested() const override { return m_dialog.AbortRequested; }
    void showPass(int number, int count, const QString& caption) override
    {
        m_dialog.show();
        platform::ui::bringToFront(&m_dialog);
        m_dialog.Label1->setText(progressText(number, count, caption));
    }
    void passDone(int position) override { m_dialog.ProgressBar1->setPosition(position); }
    QString destination() const override { return m_destination.text(); }
    void processMessages() override { platform::Application::processMessages(); }

    // The form's seams with the copy and the flush moved off the GUI thread.
    static TransferSeams offTheGuiThread(const TransferSeams& seams)
    {
        TransferSeams moved = seams;
        moved.copy = [copy = seams.copy](const QString& source, const QString& target) {
            FlushCopy flush;
            platform::ui::runExcludingUserInput([&] { flush = copy(source, target); });
            return flush;
        };
        moved.sync = [sync = seams.sync](const QString& folder) {
            platform::ui::runExcludingUserInput([&] { sync(folder); });
        };
        return moved;
    }

private:
    TForm2& m_dialog;
    QLineEdit& m_destination;
    std::function<void(bool)> m_runningChanged;
};

} // namespace

TransferSeams liveTransferSeams()
{
    TransferSeams seams;
    seams.copy = [](const QString& source, const QString& target) -> FlushCopy {
        std::shared_ptr<platform::fs::PendingCopy> pending = platform::fs::copyUnflushed(source, target);
        if (!pending)
            return {};
        return [pending] { return pending->flush(); };
    };
    // The flush runs on a thread of its own while the next file is copied; waiting for it keeps
    // the windows painting and holds user input back, as the copy does.
    seams.startFlush = [](FlushCopy flush) -> FlushCopy {
        auto result = std::make_shared<std::future<bool>>(std::async(std::launch::async, std::move(flush)));
        return [result] {
            bool flushed = false;
            platform::ui::runExcludingUserInput([&] { flushed = result->get(); });
            return flushed;
        };
    };
    seams.wait = platform::ui::sleepExcludingUserInput;
    seams.sync = platform::fs::syncFileSystem;
    return seams;
}

void TransferController::T2Click()
{
    if (m_rows.count() == 0) {
        platform::ui::MessageDlg(QStringLiteral("転送するMP3ファイルがリストに登録されていません。"),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    if (!platform::fs::directoryExists(folder())) {
        platform::ui::MessageDlg(QStringLiteral("転送先が設定されていません。"), platform::ui::MsgDlgType::Error,
                                 platform::ui::mbOK);
        return;
    }
    OrderReport report;
    {
        Form2View view(*m_progress, m_rows.count(), *m_widgets.folder, runningChanged);
        const std::vector<TransferPass> passes =
            TransferEngine(m_rows, view, Form2View::offTheGuiThread(seams)).run(m_options.TransWait);
        // Read back before the dialog closes: one listing of each folder copied into.
        report = checkOrder(passes, orderCheckSeams);
    }
    if (report.copied > 0) {
        if (showStatus)
            showStatus(orderSentence(report));
        m_rows.markNotArrived(report.notArrived);
    }
    if (m_options.isSaveLastTransDrive)
        m_options.TransDrive = folder();
    if (m_options.isAutoTool && runTool)
        runTool();
}
