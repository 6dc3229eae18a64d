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
    Scripted s;
    s.kind = QStringLiteral("message");
    s.modalResult = modalResult;
    m_queue.push_back(s);
}

void ScriptedDialogHost::answerOpenFiles(std::optional<QStringList> files)
{
    Scripted s;
    s.kind = QStringLiteral("openFiles");
    s.files = std::move(files);
    m_queue.push_back(s);
}

void ScriptedDialogHost::answerSaveFile(std::optional<QString> file)
{
    Scripted s;
    s.kind = QStringLiteral("saveFile");
    s.text = std::move(file);
    m_queue.push_back(s);
}

void ScriptedDialogHost::answerBrowseFolder(std::optional<QString> folder)
{
    Scripted s;
    s.kind = QStringLiteral("browseFolder");
    s.text = std::move(folder);
    m_queue.push_back(s);
}

void ScriptedDialogHost::answerFont(std::optional<FontChoice> choice)
{
    Scripted s;
    s.kind = QStringLiteral("chooseFont");
    s.font = std::move(choice);
    m_queue.push_back(s);
}

void ScriptedDialogHost::answerPrinterSetup(bool accepted)
{
    Scripted s;
    s.kind = QStringLiteral("printerSetup");
    s.accepted = accepted;
    m_queue.push_back(s);
}

std::optional<ScriptedDialogHost::Scripted> ScriptedDialogHost::next(const Asked& asked)
{
    m_asked.push_back(asked);
    if (m_queue.empty() || m_queue.front().kind != asked.kind) {
        ADD_FAILURE() << "unexpected dialog: " << asked.kind.toStdString() << " "
                      << asked.message.text.toStdString();
        return std::nullopt;
    }
    Scripted s = m_queue.front();
    m_queue.pop_front();
    return s;
}

int ScriptedDialogHost::message(const MessageRequest& request)
{
    Asked asked;
    asked.kind = QStringLiteral("message");
    asked.message = request;
    const auto s = next(asked);
    return s ? s->modalResult : ((request.buttons & mbCancel) ? mrCancel : mrOk);
}

std::optional<QStringList> ScriptedDialogHost::openFiles(const FileDialogRequest& request)
{
    Asked asked;
    asked.kind = QStringLiteral("openFiles");
    asked.file = request;
    const auto s = next(asked);
    return s ? s->files : std::nullopt;
}

std::optional<QString> ScriptedDialogHost::saveFile(const FileDialogRequest& request)
{
    Asked asked;
    asked.kind = QStringLiteral("saveFile");
    asked.file = request;
    const auto s = next(asked);
    return s ? s->text : std::nullopt;
}

std::optional<QString> ScriptedDialogHost::browseFolder(const FolderRequest& request)
{
    Asked asked;
    asked.kind = QStringLiteral("browseFolder");
    asked.folder = request;
    const auto s = next(asked);
    return s ? s->text : std::nullopt;
}

bool ScriptedDialogHost::chooseFont(FontChoice& choice)
{
    Asked asked;
    asked.kind = QStringLiteral("chooseFont");
    asked.font = choice;
    const auto s = next(asked);
    if (!s || !s->font)
        return false;
    choice = *s->font;
    return true;
}

bool ScriptedDialogHost::printerSetup(QPrinter&)
{
    Asked asked;
    asked.kind = QStringLiteral("printerSetup");
    const auto s = next(asked);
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
