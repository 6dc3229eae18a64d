#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/Application.h"
#include "platform/fs/PathParts.h"

namespace platform {

using fs::extractFileBaseName;
using fs::extractFilePath;
using fs::includeTrailingPathDelimiter;

namespace {

// The folders the package manager owns. A program installed there keeps nothing beside itself,
// even when started by root, for whom they are writable.
bool isSystemFolder(const QString& folder)
{
    return folder.startsWith(QLatin1String("/usr/")) || folder == QLatin1String("/bin/")
           || folder == QLatin1String("/sbin/");
}

} // namespace

QString programFolder()
{
    const QString beside = extractFilePath(Application::exeName());
    if (!beside.isEmpty() && !isSystemFolder(beside) && ::access(QFile::encodeName(beside).constData(), W_OK) == 0)
        return beside;
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.startsWith(QLatin1Char('/')))
        config = QDir::homePath() + QStringLiteral("/.config");
    const QString folder = includeTrailingPathDelimiter(config) + extractFileBaseName(Application::exeName());
    QDir().mkpath(folder);
    return includeTrailingPathDelimiter(folder);
}

bool programFolderIsHidden()
{
    return programFolder() != extractFilePath(Application::exeName());
}

QString programCompanionFile(const QString& ext)
{
    return programFolder() + extractFileBaseName(Application::exeName()) + ext;
}

QString settingsFileName()
{
    return programCompanionFile(QStringLiteral(".ini"));
}

} // namespace platform
