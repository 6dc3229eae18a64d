#include "app/Startup.h"

#include "app/Unit1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

namespace {

const char kNoDisplay[] = "norva: 画面（ディスプレイ）に接続できないため起動できません。"
                          "デスクトップの中で起動するか、DISPLAY を設定してください。\n";

QtMessageHandler g_qtMessages = nullptr;

// Until the window system answers, Qt's notes about it (and its fatal advice to reinstall the
// program) are replaced by one line of ours, and the program ends with status 1.
void whileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (g_qtMessages)
        g_qtMessages(type, context, message);
}

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int runProgram(int argc, char** argv)
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    if (!displayNamed()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    g_qtMessages = qInstallMessageHandler(whileConnecting);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_qtMessages);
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
