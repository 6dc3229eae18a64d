#pragma once

#include <vector>

#include <QTemporaryDir>

// What every benchmark sets up: the program's title, fonts, and a program file in a temporary
// folder so nothing it keeps beside itself lands anywhere that matters.
class BenchProgram {
public:
    BenchProgram();

private:
    QTemporaryDir m_home;
};

double median(std::vector<double> values);
