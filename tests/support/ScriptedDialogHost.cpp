#include "support/ScriptedDialogHost.h"

#include <gtest/gtest.h>

using namespace platform::ui;

ScriptedDialogHost::ScriptedDialogHost()
{
    setDialogHost(this);
}

ScriptedDialogHost::~ScriptedDialogHost()
{
    setDialogHost(nullptr);
}

void ScriptedDialogHost::answerMessage(int modalResult)
{
    m_queue.push_back({QStringLiteral("message"), modalResult, {}, {}, {}, false, {}});
}

void ScriptedDialogHost::answerOpenFiles(std::optional<QStringList> files)
{
    m_queue.push_back({QStringLiteral("openFiles"), 0, std::move(files), {}, {}, false, {}});
}

void ScriptedDialogHost::answerSaveFile(std::optional<QString> file)
{
    m_queue.push_back({QStringLiteral("saveFile"), 0, {}, std::move(file), {}, false, {}});
}

void ScriptedDialogHost::answerBrowseFolder(std::optional<QString> folder)
{
    m_queue.push_back({QStringLiteral("browseFolder"), 0, {}, std::move(folder), {}, false, {}});
}

void ScriptedDialogHost::answerFont(std::optional<FontChoice> choice)
{
    m_queue.push_back({QStringLiteral("chooseFont"), 0, {}, {}, std::move(choice), false, {}});
}

void ScriptedDialogHost::answerPrinterSetup(bool accepted, std::function<void(QPrinter&)> change)
{
    m_queue.push_back({QStringLiteral("printerSetup"), 0, {}, {}, {}, accepted, std::move(change)});
}

std::optional<ScriptedDialogHost::Scripted> ScriptedDialogHost::next(const Asked& asked)
{
    m_asked.push_back(asked);
    if (m_queue.empty() || m_queue.front().kind != asked.kind) {
        ADD_FAILURE() << "unexpected dialog: " << asked.kind.toStdString() << " " << asked.message.text.toStdString();
        return std::nullopt;
    }
    Scripted s = m_queue.front();
    m_queue.pop_front();
    return s;
}

int ScriptedDialogHost::message(const MessageRequest& request)
{
    const auto s = next({.kind = QStringLiteral("message"), .message = request});
    return s ? s->modalResult : ((request.buttons & mbCancel) ? mrCancel : mrOk);
}

std::optional<QStringList> ScriptedDialogHost::openFiles(const FileDialogRequest& request)
{
    const auto s = next({.kind = QStringLiteral("openFiles"), .file = request});
    return s ? s->files : std::nullopt;
}

std::optional<QString> ScriptedDialogHost::saveFile(const FileDialogRequest& request)
{
    const auto s = next({.kind = QStringLiteral("saveFile"), .file = request});
    return s ? s->text : std::nullopt;
}

std::optional<QString> ScriptedDialogHost::browseFolder(const FolderRequest& request)
{
    const auto s = next({.kind = QStringLiteral("browseFolder"), .folder = request});
    return s ? s->text : std::nullopt;
}

bool ScriptedDialogHost::chooseFont(FontChoice& choice)
{
    const auto s = next({.kind = QStringLiteral("chooseFont"), .font = choice});
    if (!s || !s->font)
        return false;
    choice = *s->font;
    return true;
}

bool ScriptedDialogHost::printerSetup(QPrinter& printer)
{
    const auto s = next({.kind = QStringLiteral("printerSetup")});
    if (s && s->accepted && s->printerChange)
        s->printerChange(printer);
    return s && s->accepted;
}

RecordingShell::RecordingShell()
{
    setShell(this);
}

RecordingShell::~RecordingShell()
{
    setShell(nullptr);
}
