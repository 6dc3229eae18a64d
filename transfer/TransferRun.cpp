// The transfer: every row copied to the destination folder, one at a time, in list order.
#include "app/Unit1.h"

#include <algorithm>
#include <set>

#include <QLabel>
#include <QLineEdit>

#include "platform/fs/CopyFile.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/Application.h"
#include "platform/ui/CopyAnimation.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/ProgressMeter.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackRows.h"
#include "transfer/Unit2.h"

using platform::ui::Application;

namespace {

// Puts the window into its running state for the length of a run, and back whatever happens.
class ActiveRun {
public:
    explicit ActiveRun(TForm1& form) : m_form(form) { m_form.setTransferActive(true); }
    ~ActiveRun()
    {
        Form2->Animate1->setActive(false);
        Form2->close();
        m_form.setTransferActive(false);
    }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

private:
    TForm1& m_form;
};

} // namespace

TransferSeams::TransferSeams()
    : copy(platform::fs::copyWithoutOverwrite), wait(platform::ui::sleepExcludingUserInput)
{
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
    {
        ActiveRun run(*this);
        Form2->AbortRequested = false;
        Form2->ProgressBar1->setMax(Rows->count());
        Form2->ProgressBar1->setMin(0);
        Form2->ProgressBar1->setPosition(0);
        Form2->Animate1->setActive(true);
        // A hand-edited settings file may hold any number; the wait stays within what the
        // options dialog allows.
        const int wait = std::clamp(TransWait, 0, 10000);
        std::set<QString> destinations;
        for (int i = 0; i < Rows->count(); ++i) {
            if (Form2->AbortRequested)
                break;
            Form2->show();
            Form2->raise();
            Form2->Label1->setText(QStringLiteral("(%1/%2) %3").arg(i + 1).arg(Rows->count()).arg(Rows->row(i).caption));
            Application::processMessages();
            if (i >= Rows->count())
                break;
            const QString folder = Edit1->text();
            const QString caption = Rows->row(i).caption;
            const QString source = Rows->subItem(i, 1);
            // A caption that is no plain file name would put the copy outside the folder: that row
            // fails like any other failed copy.
            if (platform::fs::isPlainFileName(caption)) {
                const QString target = platform::fs::includeTrailingPathDelimiter(folder) + caption;
                platform::ui::runExcludingUserInput([&] { transferSeams.copy(source, target); });
                destinations.insert(folder);
            }
            Form2->ProgressBar1->setPosition(i + 1);
            transferSeams.wait(wait);
            Application::processMessages();
        }
        // Everything reported copied is on the medium before the dialog goes away.
        platform::ui::runExcludingUserInput([&] {
            for (const QString& folder : destinations)
                platform::fs::syncFileSystem(folder);
        });
    }
    if (isSaveLastTransDrive)
        TransDrive = Edit1->text();
    if (isAutoTool)
        Tool1Click();
}
