/*
 * Picks the folder for the program's own files afresh on each call and builds the companion and
 * default list paths from it.
 */
#include "app/ProgramFolder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/fs/PathParts.h"
#include "platform/ui/Application.h"

using platform::fs::extractFileBaseName;
using platform::fs::extractFilePath;
using platform::fs::includeTrailingPathDelimiter;
using platform::ui::Application;

QString programFolder()
{
    const QString beside = extractFilePath(Application::exeName());
    // Asks the system itself, in the file system's own encoding, whether this user may write
    // there.
    if (::access(QFile::encodeName(beside).constData(), W_OK) == 0)
        return beside;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value counts as unset: "conf" gives .config under the home folder, not a folder
    // under the working directory.
    if (config.isEmpty() || !config.startsWith(QLatin1Char('/')))
        config = QDir::homePath() + QStringLiteral("/.config");
    const QString folder = includeTrailingPathDelimiter(config) + QStringLiteral("norva");
    QDir().mkpath(folder);
    return includeTrailingPathDelimiter(folder);
}

QString programCompanionFile(const QString& ext)
{
    return programFolder() + extractFileBaseName(Application::exeName()) + ext;
}

QString defaultListFileName()
{
    return programFolder() + QStringLiteral("新規.mpl");
}
