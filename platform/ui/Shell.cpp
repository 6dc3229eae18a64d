/*
 * Hands documents and programs to the desktop through Qt. Callers go through shell(), which yields
 * the DesktopShell unless setShell() has installed a replacement.
 */
#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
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
        // The path is made absolute first, since a relative one would give a URL without a full
        // location.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
    }

    void run(const QString& program, const QString& parameters) override
    {
        QProcess::startDetached(program, QProcess::splitCommand(parameters));
    }

    // Asked of xdg-mime, which the opening itself goes through on a desktop without a portal.
    std::optional<QString> handlerOf(const QString& target) override
    {
        const QString type = QMimeDatabase().mimeTypeForFile(target).name();
        QProcess query;
        query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
        // False also when xdg-mime could not start. The calling thread blocks for up to five
        // seconds, plus one for the killed process to end.
        if (!query.waitForFinished(5000)) {
            query.kill();
            query.waitForFinished(1000);
            return std::nullopt;
        }
        if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    }
};

} // namespace

Shell::~Shell() = default;

// Serves replacements that do not override it: they report that the desktop could not be asked.
std::optional<QString> Shell::handlerOf(const QString&)
{
    return std::nullopt;
}

Shell& shell()
{
    return service<Shell, DesktopShell>();
}

// The pointer is kept as it is, so a replacement must outlive its use or be reset with nullptr.
void setShell(Shell* replacement)
{
    installedService<Shell>() = replacement;
}

} // namespace platform::ui
