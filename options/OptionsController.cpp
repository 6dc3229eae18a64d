#include "options/OptionsController.h"

#include <QAction>
#include <QFileInfo>
#include <QStandardPaths>

#include "options/ManualPath.h"
#include "options/Options.h"
#include "options/UAbout.h"
#include "options/UOption.h"
#include "platform/fs/FileInfo.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Shell.h"

OptionsController::OptionsController(Options& options, QAction& toolItem, TOptionBox& optionBox, TAboutBox& aboutBox,
                                     QObject* parent)
    : QObject(parent), m_options(options), m_toolItem(toolItem), m_optionBox(optionBox), m_aboutBox(aboutBox)
{
}

void OptionsController::O2Click()
{
    m_optionBox.setOptions(m_options);
    if (platform::ui::dialogHost().exec(m_optionBox) != platform::ui::ModalResult::Ok)
        return;
    m_options = m_optionBox.options();
    applyToolMenuRule();
    emit optionsChanged();
}

void OptionsController::applyToolMenuRule()
{
    const bool present = platform::fs::fileExists(m_options.ToolPath);
    m_toolItem.setText(present ? m_options.ToolName + QStringLiteral("を起動する") : QStringLiteral("Toolを起動する"));
    m_toolItem.setEnabled(present);
    m_toolItem.setVisible(present);
}

// Hand-offs of programs, folders and documents to the desktop, and the About box.

// The transfer calls this whether or not the menu item is shown, so the tool's existence is
// tested at the moment of the launch.
void OptionsController::Tool1Click()
{
    if (!platform::fs::fileExists(m_options.ToolPath))
        return;
    // Exactly the file that was tested starts, never another of that name found on PATH; a
    // document (even one with the execute bit every file on a FAT medium has) opens in the
    // desktop's application for it, as the original's shell did.
    const QFileInfo tool(m_options.ToolPath);
    if (platform::fs::isProgramFile(tool.absoluteFilePath()))
        platform::ui::shell().run(tool.absoluteFilePath(), m_options.ToolOpt);
    else
        platform::ui::shell().open(tool.absoluteFilePath());
}

// The user's Documents folder, as the desktop names it.
void OptionsController::E1Click()
{
    platform::ui::shell().open(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void OptionsController::O1Click()
{
    platform::ui::shell().open(m_destinationFolder);
}

void OptionsController::N31Click()
{
    if (!platform::fs::directoryExists(m_options.MP3Folder))
        return;
    platform::ui::shell().open(m_options.MP3Folder);
}

void OptionsController::H2Click()
{
    platform::ui::shell().open(manualPath());
}

void OptionsController::N10Click()
{
    platform::ui::dialogHost().exec(m_aboutBox);
}
