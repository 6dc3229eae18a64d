/*
 * Builds the whole text first and encodes it in one go, so the path becomes CP932 too.
 */
#include "transfer/destination/Autorun.h"

#include "platform/text/Codec.h"

QByteArray autorunInf(const QString& programPath)
{
    return platform::text::encodeCp932(QStringLiteral("[Autorun]\r\nOPEN=") + programPath
                                       + QStringLiteral("\r\nACTION=ノルヴァを起動する\r\nICON=Norva.ico\r\n"));
}
