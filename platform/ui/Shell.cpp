#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/ui/Services.h"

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

} // namespace

Shell::~Shell() = default;

Shell& shell()
{
    return service<Shell, DesktopShell>();
}

void setShell(Shell* replacement)
{
    installedService<Shell>() = replacement;
}

} // namespace platform::ui
