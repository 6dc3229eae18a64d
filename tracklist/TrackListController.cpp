#include "tracklist/TrackListController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>

#include "options/Options.h"
#include "platform/Exception.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "platform/text/SizeText.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Shell.h"
#include "tracklist/Playback.h"
#include "tracklist/Totals.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackListPanel.h"
#include "tracklist/TrackRows.h"
#include "tracklist/tags/Mp3Tag.h"

TrackListController::TrackListController(const Widgets& widgets, const Options& options, RoomQuery roomQuery,
                                         QObject* parent)
    : QObject(parent), m_widgets(widgets), m_options(options), m_roomQuery(std::move(roomQuery)),
      m_listFiles(*this, *widgets.rows), m_playlists(*this, *widgets.rows)
{
    // A sort can be taken back only while the list holds the same rows in the order it made.
    const auto forgetSort = [this] { setUndoOrder({}); };
    connect(m_widgets.rows, &QAbstractItemModel::rowsInserted, this, forgetSort);
    connect(m_widgets.rows, &QAbstractItemModel::rowsRemoved, this, forgetSort);
    connect(m_widgets.rows, &QAbstractItemModel::rowsMoved, this, forgetSort);
    connect(m_widgets.rows, &QAbstractItemModel::modelReset, this, forgetSort);
    m_widgets.view->installEventFilter(this);
}

bool TrackListController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widgets.view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool consumed = false;
        platform::ui::guarded([&] { consumed = ListView1KeyDown(key->key(), key->modifiers()); });
        return consumed;
    }
    return QObject::eventFilter(watched, event);
}

void TrackListController::setCapacityKiB(int capacityKiB)
{
    m_capacityKiB = capacityKiB;
    m_widgets.panel->setCapacityKiB(m_capacityKiB);
    // A verdict once shown follows the medium it judges: a new destination gets its own.
    if (m_totalsShown)
        refreshVerdict();
}

void TrackListController::setListFileName(const QString& name)
{
    m_listFileName = name;
    emit listNameChanged(m_listFileName);
}

void TrackListController::setHeld(bool held)
{
    m_held = held;
    m_widgets.rows->setEditable(!held);
}

void TrackListController::AddFile(const QString& path)
{
    if (!isMp3Path(path))
        return;
    // The row goes into the list whole, in one step; a file whose tag cannot be read still leaves
    // its row with name, size and path, and the error ends the command before the totals.
    // The size comes from the file the tag reader opened: one look at the file, not two.
    TrackRow row;
    row.caption = platform::fs::extractFileName(path);
    MP3TAG tag;
    std::optional<Id3v2Fields> id3v2;
    try {
        tag = ReadMP3Tag(path, row.bytes, m_options.isReadID3v2 ? &id3v2 : nullptr);
    } catch (...) {
        row.bytes = platform::fs::fileSizeBySearch(path);
        row.subItems << platform::text::sizeText(row.bytes) << path;
        m_widgets.rows->append(std::move(row));
        throw;
    }
    row.subItems << platform::text::sizeText(row.bytes) << path;
    m_tagsWithId3v2 = m_options.isReadID3v2;
    if (const std::optional<QStringList> columns = tagColumns(tag, id3v2))
        row.subItems << *columns;
    m_widgets.rows->append(std::move(row));
    UpdateTotals();
}

void TrackListController::optionsChanged()
{
    if (m_options.isReadID3v2 != m_tagsWithId3v2)
        rereadTags();
}

void TrackListController::rereadTags()
{
    m_tagsWithId3v2 = m_options.isReadID3v2;
    TrackRows& rows = *m_widgets.rows;
    for (int row = 0; row < rows.count(); ++row) {
        std::int64_t size = 0;
        std::optional<Id3v2Fields> id3v2;
        try {
            const MP3TAG tag = ReadMP3Tag(rows.path(row), size, m_options.isReadID3v2 ? &id3v2 : nullptr);
            rows.setTagColumns(row, tagColumns(tag, id3v2));
        } catch (const platform::Exception&) {
            // A file gone since it was added keeps the columns it had.
        }
    }
}

void TrackListController::UpdateTotals()
{
    // The destination's room first, so that the meter's maximum is current before the list is
    // judged against it.
    if (m_roomQuery) {
        m_capacityKiB = m_roomQuery();
        m_widgets.panel->setCapacityKiB(m_capacityKiB);
    }
    m_widgets.panel->showTotals(m_widgets.rows->count(), m_widgets.rows->totalBytes());
    m_totalsShown = true;
    refreshVerdict();
}

// The meter position and the verdict, for the list's size against the meter's maximum.
void TrackListController::refreshVerdict()
{
    const std::int64_t kib = m_widgets.rows->totalBytes() / 1024;
    m_widgets.panel->showVerdict(static_cast<int>(std::min<std::int64_t>(kib, std::numeric_limits<int>::max())),
                                 capacityVerdict(kib, m_capacityKiB));
}

int TrackListController::selectedRow() const
{
    const QModelIndexList selected = m_widgets.view->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void TrackListController::selectRow(int row)
{
    m_widgets.view->selectionModel()->select(m_widgets.rows->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TrackListController::D1Click()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    TrackRows& rows = *m_widgets.rows;
    rows.remove(i);
    if (i < rows.count())
        selectRow(i);
    else if (rows.count() > 0)
        selectRow(i - 1);
    else
        m_widgets.view->selectionModel()->clearSelection();
    UpdateTotals();
}

// Moves the selected row to target, keeping it selected, and focused when the view had a focused
// row. Nothing scrolls and the totals stay as they are.
void TrackListController::moveSelected(int from, int target)
{
    QItemSelectionModel* selection = m_widgets.view->selectionModel();
    const bool hadFocus = selection->currentIndex().isValid();
    m_widgets.rows->move(from, target);
    selectRow(target);
    if (hadFocus)
        selection->setCurrentIndex(m_widgets.rows->index(target, 0), QItemSelectionModel::NoUpdate);
}

void TrackListController::U1Click()
{
    const int i = selectedRow();
    if (i <= 0)
        return;
    moveSelected(i, i - 1);
}

void TrackListController::L1Click()
{
    const int i = selectedRow();
    if (i < 0 || i >= m_widgets.rows->count() - 1)
        return;
    moveSelected(i, i + 1);
}

void TrackListController::sortList(ListOrder order)
{
    if (m_widgets.rows->count() < 2)
        return;
    const std::vector<int> arranged = sortedOrder(*m_widgets.rows, order);
    m_widgets.rows->arrange(arranged);
    // Sorts in a row are taken back together: the undo returns to the order before the first of
    // them, and a sort that changed nothing leaves it as it was.
    std::vector<int> undo = inverseOrder(arranged);
    if (!m_undoOrder.empty()) {
        std::vector<int> composed(m_undoOrder.size());
        for (size_t place = 0; place < composed.size(); ++place)
            composed[place] = undo[static_cast<size_t>(m_undoOrder[place])];
        undo = std::move(composed);
    }
    bool changesNothing = true;
    for (size_t place = 0; place < undo.size() && changesNothing; ++place)
        changesNothing = undo[place] == static_cast<int>(place);
    setUndoOrder(changesNothing ? std::vector<int>{} : std::move(undo));
    const int selected = selectedRow();
    if (selected >= 0)
        m_widgets.view->scrollTo(m_widgets.rows->index(selected, 0));
}

void TrackListController::setUndoOrder(std::vector<int> order)
{
    const bool was = !m_undoOrder.empty();
    m_undoOrder = std::move(order);
    if (was != !m_undoOrder.empty())
        emit undoSortAvailable(!m_undoOrder.empty());
}

void TrackListController::undoSort()
{
    if (m_undoOrder.size() != static_cast<size_t>(m_widgets.rows->count()))
        return;
    const std::vector<int> order = std::exchange(m_undoOrder, {});
    emit undoSortAvailable(false);
    m_widgets.rows->arrange(order);
    const int selected = selectedRow();
    if (selected >= 0)
        m_widgets.view->scrollTo(m_widgets.rows->index(selected, 0));
}

void TrackListController::M1Click()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    openInPlayer(m_widgets.rows->path(i));
}

void TrackListController::MP31Click()
{
    if (m_options.isUseMP3Folder)
        OpenDialog1InitialDir = m_options.MP3Folder;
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

bool TrackListController::ListView1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    bool consumed = false;
    if (m_held && (key == Qt::Key_Delete || ((key == Qt::Key_Up || key == Qt::Key_Down) && (shift & Qt::AltModifier))))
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
