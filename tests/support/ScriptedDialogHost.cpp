#include "support/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <QDialog>

using namespace platform::ui;

ScriptedDialogHost::ScriptedDialogHost()
{
    setDialogHost(this);
}

ScriptedDialogHost::~ScriptedDialogHost()
{
    // Clears the host instead of putting an earlier one back, so the lifetimes of two such objects
    // must not overlap.
    setDialogHost(nullptr);
}

void ScriptedDialogHost::answerMessage(ModalResult modalResult)
{
    m_queue.push_back({.kind = QStringLiteral("message"), .modalResult = modalResult});
}

void ScriptedDialogHost::answerDialog(const QString& name, std::function<void(QDialog&)> steps)
{
    // The text field doubles as the object name that next() compares with the window being shown.
    m_queue.push_back({.kind = QStringLiteral("dialog"), .text = name, .dialogSteps = std::move(steps)});
}

void ScriptedDialogHost::answerOpenFiles(std::optional<QStringList> files)
{
    m_queue.push_back({.kind = QStringLiteral("openFiles"), .files = std::move(files)});
}

void ScriptedDialogHost::answerSaveFile(std::optional<QString> file)
{
    m_queue.push_back({.kind = QStringLiteral("saveFile"), .text = std::move(file)});
}

void ScriptedDialogHost::answerBrowseFolder(std::optional<QString> folder)
{
    m_queue.push_back({.kind = QStringLiteral("browseFolder"), .text = std::move(folder)});
}

void ScriptedDialogHost::answerFont(std::optional<FontChoice> choice)
{
    m_queue.push_back({.kind = QStringLiteral("chooseFont"), .font = std::move(choice)});
}

void ScriptedDialogHost::answerPrinterSetup(bool accepted, std::function<void(QPrinter&)> change)
{
    m_queue.push_back(
        {.kind = QStringLiteral("printerSetup"), .accepted = accepted, .printerChange = std::move(change)});
}

std::optional<ScriptedDialogHost::Scripted> ScriptedDialogHost::next(const Asked& asked)
{
    // Logged before the check, so an unscripted question also appears in asked().
    m_asked.push_back(asked);
    // A mismatch leaves the front entry queued: it can still serve a later question, and until
    // then allAnswered() stays false.
    if (m_queue.empty() || m_queue.front().kind != asked.kind
        || (asked.kind == QLatin1String("dialog") && m_queue.front().text != asked.dialog)) {
        ADD_FAILURE() << "unexpected dialog: " << asked.kind.toStdString() << " " << asked.message.text.toStdString()
                      << asked.dialog.toStdString();
        return std::nullopt;
    }
    Scripted s = m_queue.front();
    m_queue.pop_front();
    return s;
}

ModalResult ScriptedDialogHost::message(const MessageRequest& request)
{
    const auto s = next({.kind = QStringLiteral("message"), .message = request});
    // An unscripted box without a Cancel button, such as a plain error box, has to be answered
    // with Ok.
    return s ? s->modalResult : ((request.buttons & mbCancel) ? ModalResult::Cancel : ModalResult::Ok);
}

ModalResult ScriptedDialogHost::exec(QDialog& dialog)
{
    const auto s = next({.kind = QStringLiteral("dialog"), .dialog = dialog.objectName()});
    // Starting from Rejected keeps the result of an earlier run of the same dialog object from
    // counting as acceptance.
    dialog.setResult(QDialog::Rejected);
    if (s) {
        dialog.show();
        s->dialogSteps(dialog);
    }
    // Steps that pressed a closing button have already hidden the window; only one left open is
    // rejected here.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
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
    // Unscripted and cancelled alike leave the caller's font as it was.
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
