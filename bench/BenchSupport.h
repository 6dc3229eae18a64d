#pragma once

#include <vector>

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
