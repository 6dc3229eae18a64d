/*
 * Holds what the transfer commands work with and checks the destination for them.
 * existingDestination turns the typed folder into its real path; isTopOfMedium and
 * finishCutShortRun take a destination as a parameter and do not read the bar again. Failures they
 * detect are shown through sayError and also told by the return value.
 */
#include "transfer/CommandContext.h"

#include <QDir>
#include <QLineEdit>

#include "platform/fs/FileInfo.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/reorder/ReorderMessages.h"

void sayError(const QString& text)
{
    platform::ui::MessageDlg(text, platform::ui::MsgDlgType::Error, platform::ui::mbOK);
}

CommandContext::CommandContext(DestinationBar& destinationBar, TrackRows& trackRows, Options& settings,
                               TForm2& progressDialog, std::shared_ptr<const TransferServices> services,
                               Reports reportsTo)
    : bar(destinationBar), rows(trackRows), options(settings), progress(progressDialog), reports(std::move(reportsTo)),
      m_services(std::move(services))
{
}

QString CommandContext::folder() const
{
    return bar.Edit1->text();
}

QString CommandContext::existingDestination() const
{
    // An empty result tells the caller to stop; the user has already seen the message.
    if (!platform::fs::directoryExists(folder())) {
        sayError(QStringLiteral("転送先が設定されていません。"));
        return {};
    }
    // Where the entries really are: a link to the folder must not put the work folder beside
    // the link, on another file system.
    return QDir(folder()).canonicalPath();
}

bool CommandContext::isTopOfMedium(const QString& destination) const
{
    // The comparison is of exact text: with a mount point "/media/stick", neither "/media/stick/"
    // nor a folder below it matches.
    return destination == m_services->driveStatusOf(destination).mountPoint;
}

bool CommandContext::finishCutShortRun(const QString& destination, QString& note) const
{
    ReorderResult finished;
    platform::ui::runExcludingUserInput([&] { finished = finishInterruptedReorder(destination, m_services->reorder); });
    if (!finished.ok()) {
        sayError(reorderFailureText(finished));
        return false;
    }
    // note is set only on success; after a failure it keeps what the caller had in it.
    note = reorderFinishedText(finished);
    return true;
}
