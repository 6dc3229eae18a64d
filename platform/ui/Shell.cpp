#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform::ui {
namespace {

class DesktopShell : public Shell {
public:
    void open(const QString& target) override
    {
        if (target.isEmpty())
            return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
    }

    void run(const QString& program, const QString& parameters) override
    {
        QProcess::startDetached(program, QProcess::splitCommand(parameters));
    }
};

Shell*& installed()
{
    static Shell* replacement = nullptr;
    return replacement;
}

} // namespace

Shell::~Shell() = default;

Shell& shell()
{
    static DesktopShell real;
    return installed() ? *installed() : real;
}

void setShell(Shell* replacement)
{
    installed() = replacement;
}

} // namespace platform::ui
