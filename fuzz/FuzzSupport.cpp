/*
 * Keeps one scratch file per process, named by process id so that parallel fuzzers don't overwrite
 * each other; each call replaces its content.
 */
#include "FuzzSupport.h"

#include <cstdlib>

#include <unistd.h>

#include <QFile>

namespace {

QString ownPath()
{
    return QStringLiteral("/dev/shm/norva-fuzz-%1").arg(::getpid());
}

void removeOwnFile()
{
    QFile::remove(ownPath());
}

} // namespace

QString fuzzFile(const QByteArray& bytes)
{
    // A static's initialiser runs once, so the removal is registered once however many inputs
    // follow.
    [[maybe_unused]] static const int removedAtExit = std::atexit(removeOwnFile);
    const QString path = ownPath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
    return path;
}
