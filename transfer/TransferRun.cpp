// The transfer command: its two checks, then the run under the progress dialog.
#include "app/Unit1.h"

#include <future>
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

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
#include "transfer/TransferEngine.h"
#include "transfer/Unit2.h"

namespace {

// The progress dialog and the destination field as the run sees them. The copy and the flush run
// on a worker thread while the dialog keeps painting and user input waits for the next
// processMessages(). For as long as it exists the window is in its running state.
class Form2View : public TransferView {
public:
    Form2View(TForm1& form, TForm2& dialog) : m_form(form), m_dialog(dialog)
    {
        m_form.setTransferActive(true);
        m_dialog.AbortRequested = false;
        m_dialog.ProgressBar1->setMax(m_form.Rows->count());
        m_dialog.ProgressBar1->setMin(0);
        m_dialog.ProgressBar1->setPosition(0);
        m_dialog.Animate1->setActive(true);
    }
    ~Form2View() override
    {
        m_dialog.Animate1->setActive(false);
        m_dialog.close();
        m_form.setTransferActive(false);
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
    QString destination() const override { return m_form.Edit1->text(); }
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
    TForm1& m_form;
    TForm2& m_dialog;
};

} // namespace

TransferSeams defaultTransferSeams()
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

void TForm1::T2Click()
{
    if (Rows->count() == 0) {
        platform::ui::MessageDlg(QStringLiteral("転送するMP3ファイルがリストに登録されていません。"),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    if (!platform::fs::directoryExists(Edit1->text())) {
        platform::ui::MessageDlg(QStringLiteral("転送先が設定されていません。"), platform::ui::MsgDlgType::Error,
                                 platform::ui::mbOK);
        return;
    }
    OrderReport report;
    {
        Form2View view(*this, *Form2);
        const std::vector<TransferPass> passes =
            TransferEngine(*Rows, view, Form2View::offTheGuiThread(transferSeams)).run(TransWait);
        // Read back before the dialog closes: one listing of each folder copied into.
        report = checkOrder(passes, orderCheckSeams);
    }
    if (report.copied > 0) {
        statusBar()->showMessage(orderSentence(report));
        Rows->markNotArrived(report.notArrived);
    }
    if (isSaveLastTransDrive)
        TransDrive = Edit1->text();
    if (isAutoTool)
        Tool1Click();
}
