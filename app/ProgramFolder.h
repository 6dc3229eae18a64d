#pragma once

#include <QString>

// Where the program keeps its own files: beside the program file, as it always did, or in
// $XDG_CONFIG_HOME/norva when that folder is not writable (a system-wide install). Everything that
// lives beside the program asks here.
QString programFolder();

// The program file's base name with ext (".ini", ".m3u", ".chm") in the program's folder.
QString programCompanionFile(const QString& ext);

// The list name a fresh window works on: 新規.mpl in the program's folder.
QString defaultListFileName();
