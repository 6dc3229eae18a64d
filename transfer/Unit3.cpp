/*
 * Lists the .mp3 entries of one folder and deletes either the selected one or all of them. The
 * folder is Label1's text, read afresh by the listing and by both deletions, so the label must
 * hold a path before the dialog is shown. A deletion ends in FormActivate, which rebuilds the list
 * and the count from the folder. The same refresh runs on showing and on reactivation, and
 * m_listedForThisShowing keeps those two from listing twice in a row.
 */
#include "transfer/Unit3.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormLayout.h"

TForm3* Form3 = nullptr;

namespace {

// One filter serves both the list and the delete-all listing, so both pick entries by the same
// rule.
const QString kExtension = QStringLiteral(".mp3");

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
    Label1->setGeometry(24, 8, 380, 14);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 24, 393, 265);
    // Button3Click takes the first selected item alone, which is enough because no more than one
    // can be selected.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);

    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(40, 296);
    Label2->resize(300, Label2->sizeHint().height());

    Button3 = platform::ui::placeButton(this, QStringLiteral("Button3"), QStringLiteral("選択したMP3のみ削除"),
                                        QRect(32, 320, 121, 25));
    Button2 = platform::ui::placeButton(this, QStringLiteral("Button2"), QStringLiteral("MP3を全部削除する"),
                                        QRect(160, 320, 129, 25));
    Button1 =
        platform::ui::placeButton(this, QStringLiteral("Button1"), QStringLiteral("閉じる"), QRect(312, 320, 83, 25));
    setTabOrder(ListBox1, Button3);
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button1);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Listed on every showing and whenever the dialog becomes active again (the user may have changed
// the medium in between); the first activation of a showing finds the list just made.
void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    platform::ui::guarded([this] { FormActivate(); });
    m_listedForThisShowing = true;
}

bool TForm3::event(QEvent* event)
{
    // Showing sets the flag, the first activation clears it without listing, and the next one,
    // after a switch away and back, lists again.
    if (event->type() == QEvent::WindowActivate) {
        if (m_listedForThisShowing)
            m_listedForThisShowing = false;
        else
            platform::ui::guarded([this] { FormActivate(); });
    }
    // The base class also dispatches the show event to showEvent, so this call must be reached for
    // every event type.
    return QDialog::event(event);
}

void TForm3::FormActivate()
{
    ListBox1->clear();
    ListBox1->addItems(platform::fs::findEntries(Label1->text(), kExtension));
    Label2->setText(QStringLiteral("MP3ファイル数：%1個").arg(ListBox1->count()));
}

// Every matching entry goes, permanently and without a question; a matching folder goes with its
// contents. Names come from the folder's own listing, so nothing outside it is touched.
void TForm3::Button2Click()
{
    if (ListBox1->count() == 0)
        return;
    const QString folder = platform::fs::includeTrailingPathDelimiter(Label1->text());
    // The folder is listed again here, so a matching file added since the list was drawn goes too.
    for (const QString& name : platform::fs::findEntries(Label1->text(), kExtension))
        platform::fs::deleteTree(folder + name);
    // An entry that could not be deleted reappears, because the list is read from the folder
    // again.
    FormActivate();
}

void TForm3::Button3Click()
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    platform::fs::deleteFile(platform::fs::includeTrailingPathDelimiter(Label1->text())
                             + selected.constFirst()->text());
    FormActivate();
}
