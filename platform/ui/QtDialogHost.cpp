#include "platform/ui/QtDialogHost.h"

#include <memory>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

// The window a box belongs to: the open modal window, else the active one, else (an error from a
// timer, or the program in the background) the program's visible main window, so that every box
// stands centred in front of a window of ours.
QWidget* modalParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* fallback = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup)
            continue;
        if (window->inherits("QMainWindow"))
            return window;
        if (!fallback)
            fallback = window;
    }
    return fallback;
}

QString caseless(const QString& pattern)
{
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QFileDialog* makeFileDialog(const FileDialogRequest& request)
{
    auto* dialog = new QFileDialog(modalParent(), request.title, request.initialDir);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters(qtNameFilters(request.filter));
    if (request.executablesOnly)
        dialog->setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

// The sixteen colours the Windows font dialog offers, in its order.
const std::pair<QRgb, const char*> kFontColors[] = {
    {qRgb(0, 0, 0), "黒"},           {qRgb(128, 0, 0), "栗色"},     {qRgb(0, 128, 0), "緑"},
    {qRgb(128, 128, 0), "オリーブ"}, {qRgb(0, 0, 128), "濃紺"},     {qRgb(128, 0, 128), "紫"},
    {qRgb(0, 128, 128), "青緑"},     {qRgb(128, 128, 128), "灰色"}, {qRgb(192, 192, 192), "銀"},
    {qRgb(255, 0, 0), "赤"},         {qRgb(0, 255, 0), "黄緑"},     {qRgb(255, 255, 0), "黄"},
    {qRgb(0, 0, 255), "青"},         {qRgb(255, 0, 255), "赤紫"},   {qRgb(0, 255, 255), "水色"},
    {qRgb(255, 255, 255), "白"},
};

} // namespace

QStringList qtNameFilters(const QString& vclFilter)
{
    QStringList filters;
    const QStringList parts = vclFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Each pattern as written first: a save dialog takes the first one's extension for the name
        // when the user changes the filter. Then its caseless twin, which matches any case.
        QStringList patterns;
        for (const QString& written : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << written.trimmed();
            if (caseless(written.trimmed()) != written.trimmed())
                patterns << caseless(written.trimmed());
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

ModalResult QtDialogHost::message(const MessageRequest& request)
{
    QMessageBox box(modalParent());
    box.setWindowTitle(request.caption);
    // Paths, names and tags are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    switch (request.type) {
    case MsgDlgType::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgDlgType::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgDlgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgDlgType::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    if (request.buttons & mbYes)
        yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    if (request.buttons & mbNo)
        no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    if (request.buttons & mbOK)
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (request.buttons & mbCancel)
        cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    // Where "はい" does something that cannot be undone, Enter gives the milder "いいえ".
    box.setDefaultButton(no ? no : ok ? ok : cancel);
    box.setEscapeButton(cancel ? cancel : no ? no : ok);
    box.exec();
    if (cancel && box.clickedButton() == cancel)
        return ModalResult::Cancel;
    if (ok && box.clickedButton() == ok)
        return ModalResult::Ok;
    if (yes && box.clickedButton() == yes)
        return ModalResult::Yes;
    if (no && box.clickedButton() == no)
        return ModalResult::No;
    return cancel ? ModalResult::Cancel : ModalResult::Ok;
}

ModalResult QtDialogHost::exec(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
}

std::optional<QStringList> QtDialogHost::openFiles(const FileDialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles();
}

std::optional<QString> QtDialogHost::saveFile(const FileDialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // With a suffix per filter, the dialog's one default suffix stays unset: the chosen filter's
    // extension is added after it closes, to a name that has none.
    if (!request.extensionFromFilter)
        dialog->setDefaultSuffix(request.defaultExt);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    QString chosen = dialog->selectedFiles().constFirst();
    if (request.extensionFromFilter && !QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) {
        const QStringList parts = request.filter.split(QLatin1Char('|'));
        // The dialog names the chosen filter without the patterns it hides.
        const QString selected = dialog->selectedNameFilter();
        const QStringList shown = dialog->nameFilters();
        qsizetype index = -1;
        for (qsizetype i = 0; i < shown.size() && index < 0; ++i) {
            if (shown[i] == selected || shown[i].startsWith(selected + QStringLiteral(" (")))
                index = i;
        }
        QString pattern = index >= 0 && 2 * index + 1 < parts.size()
                              ? parts[2 * index + 1].section(QLatin1Char(';'), 0, 0).trimmed()
                              : QString();
        const QString extension = pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : request.defaultExt;
        if (!extension.isEmpty())
            chosen += QLatin1Char('.') + extension;
    }
    return chosen;
}

std::optional<QString> QtDialogHost::browseFolder(const FolderRequest& request)
{
    const QString chosen = QFileDialog::getExistingDirectory(modalParent(), request.title, request.initialFolder);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

bool QtDialogHost::chooseFont(FontChoice& choice)
{
    // The Windows font dialog chooses a colour along with the face; Qt's does not, so the colour
    // gets a row of its own under an embedded font chooser.
    // The dialog lists installed families: it opens on the one the requested name stands for after
    // the font substitutions, and a family left as it was gives back the requested name unchanged.
    const QString requested = choice.font.family();
    QFont shown = choice.font;
    const QString resolved = QFontInfo(choice.font).family();
    shown.setFamily(resolved);
    QDialog dialog(modalParent());
    dialog.setWindowTitle(QStringLiteral("フォント"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(shown, &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);
    layout->addWidget(fonts);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QStringLiteral("色(&C):"), &dialog));
    auto* colors = new QComboBox(&dialog);
    int current = -1;
    for (const auto& [rgb, name] : kFontColors) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor(rgb));
        colors->addItem(QIcon(swatch), QString::fromUtf8(name), QColor(rgb));
        if (QColor(rgb) == choice.color)
            current = colors->count() - 1;
    }
    if (current < 0) {
        QPixmap swatch(16, 12);
        swatch.fill(choice.color);
        colors->addItem(QIcon(swatch), QStringLiteral("カスタム"), choice.color);
        current = colors->count() - 1;
    }
    colors->setCurrentIndex(current);
    colorRow->addWidget(colors, 1);
    layout->addLayout(colorRow);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.font = fonts->currentFont();
    if (choice.font.family() == resolved)
        choice.font.setFamily(requested);
    choice.color = colors->currentData().value<QColor>();
    return true;
}

bool QtDialogHost::printerSetup(QPrinter& printer)
{
    QPrintDialog dialog(&printer, modalParent());
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform::ui
