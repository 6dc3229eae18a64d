#include "BenchSupport.h"

#include <algorithm>

#include "app/Startup.h"

BenchProgram::BenchProgram()
{
    setUpApplication();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
