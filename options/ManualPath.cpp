/*
 * Builds the manual's name from the program's own, so a renamed program looks for a renamed page:
 * norva looks for norva.html, first in its own folder, then in the installed one.
 */
#include "options/ManualPath.h"

#include "platform/Application.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/PathParts.h"

QString manualPath()
{
    const QString exe = platform::Application::exeName();
    const QString beside = platform::fs::changeFileExt(exe, QStringLiteral(".html"));
    if (platform::fs::fileExists(beside))
        return beside;
    const QString installed = QStringLiteral(NORVA_INSTALLED_MANUAL_DIR "/") + platform::fs::extractFileBaseName(exe)
                              + QStringLiteral(".html");
    return platform::fs::fileExists(installed) ? installed : beside;
}
