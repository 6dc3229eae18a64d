#include "app/Startup.h"

#include "app/Unit1.h"

#include <QApplication>
#include <QMetaObject>

#include "app/CommandLine.h"
#include "platform/Application.h"
#include "platform/TerminationSignals.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Fonts.h"
#include "transfer/TransferServices.h"

void createWindows(std::shared_ptr<const TransferServices> services)
{
    if (!services)
        services = std::make_shared<const TransferServices>(liveTransferServices());
    Form1 = new TForm1(std::move(services));
    Form1->FormCreate();
}

void destroyWindows()
{
    delete Form1; // owns the dialogs
}

void setUpApplication()
{
    platform::Application::setTitle(QStringLiteral("ノルヴァ"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("norva"));
    QApplication::setDesktopFileName(QStringLiteral("norva"));
    platform::ui::installFontSubstitutes();
    platform::ui::installJapaneseQtTexts();
}

int runProgram(int argc, char** argv)
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    QApplication app(argc, argv);
    setUpApplication();
    // An error that escapes start-up is shown, and the program ends normally.
    bool started = false;
    platform::ui::guarded([&] {
        createWindows();
        started = true;
    });
    if (!started)
        return 0;
    Form1->show();
    platform::onTerminationSignals(Form1, [] { Form1->closeOnRequest(); });
    // Opened once the window is up, so that an error box has a window to stand in front of.
    QMetaObject::invokeMethod(
        Form1, [files = commandLine.files] { Form1->OpenFiles(files); }, Qt::QueuedConnection);
    int code = 0;
    platform::ui::guarded([&] { code = app.exec(); });
    destroyWindows();
    return code;
}
