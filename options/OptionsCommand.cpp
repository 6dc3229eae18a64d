// The options command: the nine settings through the options dialog, and the tool menu item.
#include <QAction>

#include "options/Options.h"
#include "options/OptionsController.h"
#include "options/UOption.h"
#include "platform/fs/FileInfo.h"
#include "platform/ui/DialogHost.h"

// The settings, the menu item and both dialogs are kept as references, so they must outlive the
// controller.
OptionsController::OptionsController(Options& options, QAction& toolItem, TOptionBox& optionBox, TAboutBox& aboutBox,
                                     QObject* parent)
    : QObject(parent), m_options(options), m_toolItem(toolItem), m_optionBox(optionBox), m_aboutBox(aboutBox)
{
}

void OptionsController::O2Click()
{
    // Filled anew at each opening, so entries from a cancelled dialog don't come back.
    m_optionBox.setOptions(m_options);
    if (platform::ui::dialogHost().exec(m_optionBox) != platform::ui::ModalResult::Ok)
        return;
    m_options = m_optionBox.options();
    // Needs the new settings already stored, since it reads the tool's name and path from
    // m_options.
    applyToolMenuRule();
}

void OptionsController::applyToolMenuRule()
{
    // Without the file the item gets the general caption and is both disabled and hidden.
    const bool present = platform::fs::fileExists(m_options.ToolPath);
    m_toolItem.setText(present ? m_options.ToolName + QStringLiteral("を起動する") : QStringLiteral("Toolを起動する"));
    m_toolItem.setEnabled(present);
    m_toolItem.setVisible(present);
}
