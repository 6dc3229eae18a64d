#include "BenchSupport.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Fonts.h"

BenchProgram::BenchProgram()
{
    platform::ui::Application::setTitle(QStringLiteral("ノルヴァ"));
    platform::ui::Application::setExeName(m_home.path() + QStringLiteral("/norva"));
    platform::ui::installFontSubstitutes();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
