/*
 * Builds the default list's path in the program folder and the window title from a list's path.
 */
#include "tracklist/ListName.h"

#include "platform/ProgramFolder.h"
#include "platform/fs/PathParts.h"

QString defaultListFileName()
{
    return platform::programFolder() + QStringLiteral("新規.mpl");
}

QString listWindowTitle(const QString& listFileName)
{
    return QStringLiteral("ノルヴァ - ") + platform::fs::extractFileBaseName(listFileName);
}
