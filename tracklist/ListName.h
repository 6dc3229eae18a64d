#pragma once

#include <QString>

// The list name a fresh window works on, and the one clearing the list returns to: 新規.mpl in the
// program's folder.
QString defaultListFileName();

// The window title for a list name: "ノルヴァ - " and the list file's name without its extension.
QString listWindowTitle(const QString& listFileName);
