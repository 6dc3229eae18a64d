// Hand-offs of programs, folders and documents to the desktop, and the About box.
#include "app/Unit1.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

#include "options/ManualPath.h"
#include "options/UAbout.h"
#include "platform/fs/FileInfo.h"
#include "platform/ui/Shell.h"

// The transfer calls this whether or not the menu item is shown, so the tool's existence is
// tested at the moment of the launch.
void TForm1::Tool1Click()
{
    if (!platform::fs::fileExists(ToolPath))
        return;
    // Exactly the file that was tested starts, never another of that name found on PATH; a
    // document (even one with the execute bit every file on a FAT medium has) opens in the
    // desktop's application for it, as the original's shell did.
    const QFileInfo tool(ToolPath);
    if (platform::fs::isProgramFile(tool.absoluteFilePath()))
        platform::ui::shell().run(tool.absoluteFilePath(), ToolOpt);
    else
        platform::ui::shell().open(tool.absoluteFilePath());
}

// The user's Documents folder, as the desktop names it.
void TForm1::E1Click()
{
    platform::ui::shell().open(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TForm1::O1Click()
{
    platform::ui::shell().open(Edit1->text());
}

void TForm1::N31Click()
{
    if (!platform::fs::directoryExists(MP3Folder))
        return;
    platform::ui::shell().open(MP3Folder);
}

void TForm1::H2Click()
{
    platform::ui::shell().open(manualPath());
}

void TForm1::N10Click()
{
    AboutBox->exec();
}
