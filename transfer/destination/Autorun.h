#pragma once

#include <QByteArray>
#include <QString>

// The four CR LF lines of autorun.inf, in CP932: the section, the program to open (its full path,
// unquoted), the action's text and the icon file.
QByteArray autorunInf(const QString& programPath);
