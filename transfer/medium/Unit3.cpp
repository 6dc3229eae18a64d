#include "transfer/medium/Unit3.h"

#include <cerrno>

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "platform/text/SystemError.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/MessageDlg.h"

TForm3* Form3 = nullptr;

namespace {

const QString kExtension = QStringLiteral(".mp3");

void reportFailedDelete(const QByteArray& name, int error)
{
    platform::ui::MessageDlg(platform::text::decode(name) + QStringLiteral(" を削除できません。\n")
                                 + platform::text::systemErrorText(error),
                             platform::ui::MsgDlgType::Error, platform::ui::mbOK);
}

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("MP3ファイルリスト"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::ui::defaultFormFont());
    setFixedSize(412, 359);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(24, 8, 380, 14);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 24, 393, 265);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);

    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->move(40, 296);
    Label2->resize(364, Label2->sizeHint().height());

    Button3 = platform::ui::placeButton(this, QStringLiteral("Button3"), QStringLiteral("選択したMP3のみ削除"),
                                        QRect(32, 320, 121, 25));
    Button2 = platform::ui::placeButton(this, QStringLiteral("Button2"), QStringLiteral("MP3を全部削除する"),
                                        QRect(160, 320, 129, 25));
    Button1 =
        platform::ui::placeButton(this, QStringLiteral("Button1"), QStringLiteral("閉じる"), QRect(312, 320, 83, 25));
    // The dialog has no default button: Enter in the list must never delete. A button acts when
    // it is clicked, or when it has the focus and the user presses Space or Enter on it.
    for (QPushButton* button : {Button3, Button2, Button1}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }
    setTabOrder(ListBox1, Button3);
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button1);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Listed on every showing and whenever the dialog becomes active again (the user may have changed
// the medium in between, in a file manager); coming back keeps the selected entry selected.
void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Whatever had the focus when it was last closed, the dialog opens on the list: Enter must
    // never reach a delete button by surprise.
    ListBox1->setFocus(Qt::OtherFocusReason);
    platform::ui::guarded([this] { FormActivate(); });
}

bool TForm3::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        platform::ui::guarded([this] { relistFolder(); });
    return QDialog::event(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* button = qobject_cast<QPushButton*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (button && button->hasFocus() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->animateClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::setFolder(const QString& folder)
{
    m_folder = folder;
    m_deletedAny = false;
    Label1->setText(folder);
}

void TForm3::FormActivate()
{
    listFolder(QByteArray());
}

void TForm3::relistFolder()
{
    // Coming back to the dialog usually finds the folder as it was: then the rows, the selection
    // and the scroll position stay as the user left them, and only the count is said again.
    const platform::fs::DirectoryListing listing = platform::fs::listEntries(m_folder, kExtension);
    if (listing.error == 0 && listing.names == m_names && ListBox1->count() == m_names.size()) {
        showCount(listing.error);
        return;
    }
    showListing(listing, selectedName());
}

void TForm3::listFolder(const QByteArray& selected)
{
    showListing(platform::fs::listEntries(m_folder, kExtension), selected);
}

void TForm3::showListing(const platform::fs::DirectoryListing& listing, const QByteArray& selected)
{
    // Filled in one step, as one insertion, so that the view lays out once. The names as the file
    // system holds them stay beside the rows, for the deletions.
    QStringList shown;
    shown.reserve(listing.names.size());
    for (const QByteArray& name : listing.names)
        shown << platform::text::decode(name);
    ListBox1->setUpdatesEnabled(false);
    ListBox1->clear();
    ListBox1->addItems(shown);
    m_names = listing.names;
    if (!selected.isEmpty()) {
        const qsizetype at = m_names.indexOf(selected);
        if (at >= 0)
            ListBox1->setCurrentRow(static_cast<int>(at));
    }
    ListBox1->setUpdatesEnabled(true);
    showCount(listing.error);
}

void TForm3::showCount(int listingError)
{
    if (listingError != 0)
        Label2->setText(QStringLiteral("フォルダを読めません：") + platform::text::systemErrorText(listingError));
    else
        Label2->setText(QStringLiteral("MP3ファイル数：%1個").arg(ListBox1->count()));
}

QByteArray TForm3::selectedName() const
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? QByteArray() : m_names.value(ListBox1->row(selected.constFirst()));
}

QByteArray TForm3::folderBytes() const
{
    return QFile::encodeName(platform::fs::includeTrailingPathDelimiter(m_folder));
}

// Every matching entry goes, permanently and without a question; a matching folder goes with its
// contents. Names come from the folder's own listing, so nothing outside it is touched. What could
// not be removed is said once, with the first reason.
void TForm3::Button2Click()
{
    if (ListBox1->count() == 0)
        return;
    QByteArray failedName;
    int failure = 0;
    const platform::fs::DirectoryListing listing = platform::fs::listEntries(m_folder, kExtension);
    for (const QByteArray& name : listing.names) {
        const int error = platform::fs::deleteTree(folderBytes() + name);
        m_deletedAny = m_deletedAny || error == 0;
        if (error != 0 && failure == 0) {
            failure = error;
            failedName = name;
        }
    }
    if (failure != 0)
        reportFailedDelete(failedName, failure);
    FormActivate();
}

void TForm3::Button3Click()
{
    const QByteArray name = selectedName();
    if (name.isEmpty())
        return;
    const int error = platform::fs::deleteFile(folderBytes() + name);
    m_deletedAny = m_deletedAny || error == 0;
    // A folder is never removed by the single delete; that is no failure to report.
    if (error != 0 && error != EISDIR)
        reportFailedDelete(name, error);
    FormActivate();
}
