// Hand-offs of programs, folders and documents to the desktop.
#include "app/Unit1.h"

#include "platform/fs/FileInfo.h"
#include "platform/ui/Shell.h"

// The transfer calls this whether or not the menu item is shown, so the tool's existence is
// tested at the moment of the launch.
void TForm1::Tool1Click()
{
    if (!platform::fs::fileExists(ToolPath))
        return;
    platform::ui::shell().run(ToolPath, ToolOpt);
}
