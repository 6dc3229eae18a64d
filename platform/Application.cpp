/*
 * Keeps the title and an optional replacement for the program path in function-local statics,
 * which are created on first use and so are ready however early a caller asks.
 */
#include "platform/Application.h"

#include <QCoreApplication>

namespace platform {
namespace {

QString& titleText()
{
    static QString title;
    return title;
}

QString& exeOverride()
{
    static QString path;
    return path;
}

} // namespace

QString Application::title()
{
    return titleText();
}

void Application::setTitle(const QString& title)
{
    titleText() = title;
}

QString Application::exeName()
{
    // An empty override means none is set, so setExeName with an empty string restores Qt's own
    // path.
    return exeOverride().isEmpty() ? QCoreApplication::applicationFilePath() : exeOverride();
}

void Application::setExeName(const QString& path)
{
    exeOverride() = path;
}

void Application::processMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
