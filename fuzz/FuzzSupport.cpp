#include "FuzzSupport.h"

#include <unistd.h>

#include <QFile>

QString fuzzFile(const QByteArray& bytes)
{
    const QString path = QStringLiteral("/dev/shm/norva-fuzz-%1").arg(::getpid());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
    return path;
}
