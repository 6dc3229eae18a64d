#include "transfer/DestinationCheckCommand.h"

#include "platform/ui/DialogHost.h"
#include "transfer/CommandContext.h"
#include "transfer/MediumVerdict.h"
#include "transfer/medium/Unit3.h"

DestinationCheckCommand::DestinationCheckCommand(CommandContext& context, MediumVerdict& verdict, TForm3& dialog)
    : m_context(context), m_verdict(verdict), m_dialog(dialog)
{
}

void DestinationCheckCommand::MP3D1Click()
{
    const QString destination = m_context.existingDestination();
    if (destination.isEmpty())
        return;
    // A reorder cut short (the medium pulled out) left files in its work folder: they go back
    // first, so that the list shows every file. When they cannot, the error is said and the
    // folder is shown as it is.
    QString note;
    if (m_context.finishCutShortRun(destination, note) && !note.isEmpty())
        m_context.reports.statusMessage(note);
    m_dialog.setFolder(m_context.folder());
    platform::ui::dialogHost().exec(m_dialog);
    m_verdict.judgeNow(m_dialog.deletedAny());
}
