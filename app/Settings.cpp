// The settings file: read at start-up, written when the main window closes.
#include "app/Unit1.h"

#include <algorithm>

#include <QAction>
#include <QLineEdit>

#include "options/OptionsController.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/IniFile.h"
#include "printing/PrintSettings.h"
#include "printing/UPrint.h"

namespace {

const QString kForm = QStringLiteral("Form");
// Farther than any screen reaches, and far from where window arithmetic overflows.
constexpr int kFarthest = 1000000;

} // namespace

void TForm1::LoadSettings()
{
    const platform::fs::IniFile ini(platform::settingsFileName());
    // Applied as read, with no test that the window lands on a screen; only numbers no screen could
    // hold are brought into a range where the window's arithmetic cannot overflow.
    const auto position = [](int v) { return std::clamp(v, -kFarthest, kFarthest); };
    const auto extent = [](int v) { return std::clamp(v, 0, kFarthest); };
    move(x(), position(ini.readInteger(kForm, QStringLiteral("Top"), 0)));
    move(position(ini.readInteger(kForm, QStringLiteral("Left"), 0)), y());
    resize(extent(ini.readInteger(kForm, QStringLiteral("Width"), 870)), height());
    resize(width(), extent(ini.readInteger(kForm, QStringLiteral("Height"), 640)));
    // Width and Height are the outer size; the frame is subtracted once the window has one.
    m_outerSize = size();

    m_settings = Options::read(ini);

    Edit1->setText(m_settings.TransDrive);
    m_options->applyToolMenuRule();
}

void TForm1::SaveSettings()
{
    platform::fs::IniFile ini(platform::settingsFileName());
    // The frame's position and the outer size, the terms they are read back in, so that the window
    // neither creeps by its title bar nor grows by its frame at every start.
    const QSize frame = frameGeometry().size() - this->size();
    QPoint position = pos();
    QSize size = frameGeometry().size();
    if (isMinimized() && normalGeometry().isValid()) {
        position = normalGeometry().topLeft() - (geometry().topLeft() - pos());
        size = normalGeometry().size() + frame;
    }
    ini.writeInteger(kForm, QStringLiteral("Top"), position.y());
    ini.writeInteger(kForm, QStringLiteral("Left"), position.x());
    ini.writeInteger(kForm, QStringLiteral("Width"), size.width());
    ini.writeInteger(kForm, QStringLiteral("Height"), size.height());

    m_settings.write(ini);

    if (m_printDialog) {
        try {
            m_printDialog->settings().write(ini);
        } catch (const platform::ConvertError&) {
            // Everything before the margin reaches the file; the conversion error then ends the close.
            ini.updateFile();
            throw;
        }
    }
    ini.updateFile();
}
