// The destination folder field, its folder browser and the drive status label.
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/DialogHost.h"
#include "platform/ui/ErrorGuard.h"
#include "transfer/DestinationBar.h"
#include "transfer/TransferController.h"
#include "transfer/Unit2.h"

TransferController::TransferController(DestinationBar& bar, TrackRows& rows, Options& options, TForm2& progress,
                                       TForm3& check, std::shared_ptr<const TransferServices> services, QObject* parent)
    : QObject(parent), m_bar(bar), m_rows(rows), m_options(options), m_progress(progress), m_check(check),
      m_services(std::move(services))
{
    // Typing in the field and the folder set by Button1Click both arrive through this one signal,
    // so the browser needs no refresh of its own.
    platform::ui::connectGuarded(m_bar.Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    platform::ui::connectGuarded(m_bar.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TransferController::setRunning(bool running)
{
    // Set before the signal goes out, so that a slot calling requestStop already meets the new
    // state.
    m_running = running;
    emit runningChanged(running);
}

void TransferController::requestStop()
{
    // A stop asked for outside a run is dropped and leaves AbortRequested as it was.
    if (m_running)
        m_progress.AbortRequested = true;
}

QString TransferController::folder() const
{
    return m_bar.Edit1->text();
}

// The reference returned is to m_status itself, so the next refresh changes what the caller holds.
const DriveStatus& TransferController::refreshDriveStatus()
{
    m_status = m_services->driveStatusOf(folder());
    m_bar.showDriveStatus(m_status);
    return m_status;
}

void TransferController::Edit1Change()
{
    // Comes first, so that slots of both signals find the label and m_status already on the new
    // folder.
    refreshDriveStatus();
    emit destinationChanged(folder());
    emit driveStatusChanged(m_status);
    // Another folder: the verdict in sight is judged of it.
    if (!m_verdictFolder.isEmpty() && folder() != m_verdictFolder)
        refreshVerdict();
}

void TransferController::Button1Click()
{
    platform::ui::FolderRequest request;
    request.title = QStringLiteral("転送先のフォルダを選択してください");
    request.initialFolder = folder();
    // A cancelled browser returns no value and the field stays; choosing the same path again emits
    // no textChanged.
    if (const auto chosen = platform::ui::dialogHost().browseFolder(request))
        m_bar.Edit1->setText(*chosen);
}
