// The track list handlers of the main window: adding, deleting, moving and playing rows, and the
// totals line with the capacity verdict.
#include "app/Unit1.h"

#include <algorithm>
#include <limits>

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include "platform/fs/FileInfo.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "platform/text/SizeText.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/ProgressMeter.h"
#include "platform/ui/Shell.h"
#include "tracklist/Mp3Tag.h"
#include "tracklist/Totals.h"
#include "tracklist/TrackRows.h"

using platform::text::decode;

void TForm1::AddFile(const QString& path)
{
    if (!isMp3Path(path))
        return;
    // The row goes into the list whole, in one step; a file whose tag cannot be read still leaves
    // its row with name, size and path, and the error ends the command before the totals.
    // The size comes from the file the tag reader opened: one look at the file, not two.
    TrackRow row;
    row.caption = platform::fs::extractFileName(path);
    MP3TAG tag;
    try {
        tag = ReadMP3Tag(path, row.bytes);
    } catch (...) {
        row.bytes = platform::fs::fileSizeBySearch(path);
        row.subItems << platform::text::sizeText(row.bytes) << path;
        Rows->append(std::move(row));
        throw;
    }
    row.subItems << platform::text::sizeText(row.bytes) << path;
    if (tag.Version == QLatin1String("1.0") || tag.Version == QLatin1String("1.1")) {
        row.subItems << decode(tag.Artist) << decode(tag.Album) << QString::number(tag.Track) << decode(tag.Title)
                     << QString::fromLatin1(GenreNames[static_cast<size_t>(tag.Genre)]);
    }
    Rows->append(std::move(row));
    UpdateTotals();
}

void TForm1::UpdateTotals()
{
    m_totalsShown = true;
    Edit1Change();
    Label1->setText(totalsLine(Rows->count(), Rows->totalBytes()));
    requestPanelLayout();
}

// The meter position and the verdict, for the list's size against the meter's maximum.
void TForm1::refreshVerdict()
{
    const std::int64_t kib = Rows->totalBytes() / 1024;
    ProgressBar1->setPosition(static_cast<int>(std::min<std::int64_t>(kib, std::numeric_limits<int>::max())));
    const Verdict verdict = capacityVerdict(kib, ProgressBar1->max());
    Label4->setText(verdict.text);
    platform::ui::setPaletteColor(Label4, QPalette::WindowText, QColor(verdict.rgb));
}

void TForm1::requestPanelLayout()
{
    // Measuring a label's text costs more than adding a row, so a long drop lays the panels out
    // once, when the event loop next runs, instead of after every file.
    if (m_panelLayoutPending)
        return;
    m_panelLayoutPending = true;
    QMetaObject::invokeMethod(
        this, [this] { layoutPanels(); }, Qt::QueuedConnection);
}

void TForm1::layoutPanels()
{
    m_panelLayoutPending = false;
    Label1->adjustSize();
    ProgressBar1->move(Label1->x() + Label1->width() + 20, ProgressBar1->y());
    Label4->adjustSize();
    Label4->move(ProgressBar1->x() + ProgressBar1->width() + 10, Label4->y());
    Label3->adjustSize();
}

int TForm1::selectedRow() const
{
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

// Sets the row's selected state only; the focused row and the scroll position stay the view's.
void TForm1::selectRow(int row)
{
    ListView1->selectionModel()->select(Rows->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TForm1::D1Click()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    Rows->remove(i);
    if (i < Rows->count())
        selectRow(i);
    else if (Rows->count() > 0)
        selectRow(i - 1);
    else
        ListView1->selectionModel()->clearSelection();
    UpdateTotals();
}

namespace {

// Moves the selected row to target, keeping it selected, and focused when the view had a focused
// row. Nothing scrolls and the totals stay as they are.
void moveSelected(TForm1& form, int from, int target)
{
    const bool hadFocus = form.ListView1->selectionModel()->currentIndex().isValid();
    form.Rows->move(from, target);
    form.selectRow(target);
    if (hadFocus)
        form.ListView1->selectionModel()->setCurrentIndex(form.Rows->index(target, 0), QItemSelectionModel::NoUpdate);
}

} // namespace

void TForm1::U1Click()
{
    const int i = selectedRow();
    if (i <= 0)
        return;
    moveSelected(*this, i, i - 1);
}

void TForm1::L1Click()
{
    const int i = selectedRow();
    if (i < 0 || i >= Rows->count() - 1)
        return;
    moveSelected(*this, i, i + 1);
}

void TForm1::M1Click()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    platform::ui::shell().open(Rows->subItem(i, 1));
}

void TForm1::MP31Click()
{
    if (isUseMP3Folder)
        OpenDialog1InitialDir = MP3Folder;
    platform::ui::FileDialogRequest request;
    request.title = QStringLiteral("MP3ファイルを開く");
    request.filter = QStringLiteral("MP3ミュージック|*.MP3");
    request.initialDir = OpenDialog1InitialDir;
    request.multiSelect = true;
    const auto chosen = platform::ui::dialogHost().openFiles(request);
    if (!chosen)
        return;
    for (const QString& path : *chosen)
        AddFile(path);
}

bool TForm1::ListView1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    bool consumed = false;
    if (m_transferActive
        && (key == Qt::Key_Delete || ((key == Qt::Key_Up || key == Qt::Key_Down) && (shift & Qt::AltModifier))))
        return true;
    if (key == Qt::Key_Delete)
        D1Click();
    // A list view leaves Alt+Up and Alt+Down alone, so the moved row stays the selected one.
    if (key == Qt::Key_Up && (shift & Qt::AltModifier)) {
        U1Click();
        consumed = true;
    }
    if (key == Qt::Key_Down && (shift & Qt::AltModifier)) {
        L1Click();
        consumed = true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        M1Click();
    return consumed;
}
