// The destination folder field, its folder browser and the drive status label.
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Colors.h"
#include "platform/ui/DialogHost.h"
#include "transfer/TransferController.h"
#include "transfer/Unit2.h"

TransferController::TransferController(const Widgets& widgets, TrackRows& rows, Options& options, TForm2& progress,
                                       TForm3& check, std::shared_ptr<const TransferServices> services, QObject* parent)
    : QObject(parent), m_widgets(widgets), m_rows(rows), m_options(options), m_progress(progress), m_check(check),
      m_services(std::move(services))
{
}

void TransferController::setRunning(bool running)
{
    m_running = running;
    emit runningChanged(running);
}

void TransferController::requestStop()
{
    if (m_running)
        m_progress.AbortRequested = true;
}

QString TransferController::folder() const
{
    return m_widgets.folder->text();
}

void TransferController::Edit1Change()
{
    m_status = m_services->driveStatusOf(folder());
    m_widgets.driveStatus->setText(driveStatusCaption(m_status));
    platform::ui::setPaletteColor(m_widgets.driveStatus, QPalette::WindowText, QColor(driveKindColor(m_status.type)));
    requestLabelLayout();
    emit destinationChanged(folder());
    emit driveStatusChanged(m_status);
}

void TransferController::requestLabelLayout()
{
    // Measuring a label's text costs more than adding a row, so a long drop sizes the label once,
    // when the event loop next runs, instead of after every file.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_layoutPending = false;
            m_widgets.driveStatus->adjustSize();
        },
        Qt::QueuedConnection);
}

void TransferController::Button1Click()
{
    platform::ui::FolderRequest request;
    request.title = QStringLiteral("転送先のフォルダを選択してください");
    request.initialFolder = folder();
    if (const auto chosen = platform::ui::dialogHost().browseFolder(request))
        m_widgets.folder->setText(*chosen);
}
