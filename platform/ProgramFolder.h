#pragma once

#include <QString>

namespace platform {

// Where the program keeps its own files: beside the program file, as it always did, or, when that
// folder is not writable (a system-wide install), in $XDG_CONFIG_HOME/<program name>/ (by default
// ~/.config/<program name>/). Ends in "/". Everything that lives beside the program asks here.
QString programFolder();

// True when the program's folder is the configuration folder of the fallback above: a hidden
// folder, no place to start the user's own file dialogs in.
bool programFolderIsHidden();

// The program file's base name with ext (".ini", ".m3u", ".html") in the program's folder.
QString programCompanionFile(const QString& ext);

// The program's settings file: its program file's name with ".ini", in the program's folder.
QString settingsFileName();

} // namespace platform
