#pragma once

#include <functional>
#include <vector>

#include <QStringList>

#include "support/Fixtures.h"

// What every benchmark sets up: the application as the program sets itself up, and a program file
// in a temporary folder so nothing it keeps beside itself lands anywhere that matters.
class BenchProgram {
public:
    BenchProgram();

private:
    fixtures::ProgramHome m_home;
};

double median(std::vector<double> values);

// Seconds that work takes.
double timed(const std::function<void()>& work);

// The sizes given on the command line, or fallback when there are none.
std::vector<int> sizesFromArguments(int argc, char** argv, std::vector<int> fallback);

// n tagged MP3 files of 4 KiB in folder; returns their paths.
QStringList makeTaggedFiles(const QString& folder, int n);

// Seconds the main window takes to add these files dropped on it, made anew for the drop; before
// runs on the new window first (to set an option, say).
double dropOnWindow(const QStringList& paths, const std::function<void()>& before = {});

// What any program must do to list these files: stat, open, read the last 128 bytes, close.
// Returns the seconds it took.
double plainTagLoop(const QStringList& paths);
