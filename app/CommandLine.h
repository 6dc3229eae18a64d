#pragma once

#include <optional>

#include <QStringList>

// What the command line asks of the program: the files to open (what a file manager's "open with"
// passes), or an answer on the terminal and an exit code (--help, --version, an unknown option).
struct CommandLine {
    QStringList files;
    std::optional<int> exitCode; // set when the program ends here, having said why
};

// Reads the command line before any window exists, so that --help and --version answer without a
// display. Qt's own options (-platform, -style, ...) are accepted and left to QApplication.
CommandLine readCommandLine(int argc, char** argv);
