/*
 * Holds the tracks as a table model: the caption is column 0 and the sub-items fill the columns
 * after it. A running byte total follows insertions and removals, so reading it needs no pass over
 * the rows. Changes are announced through Qt's model signals, which keeps views and selections in
 * step. The not-arrived marks belong to one state of the list: adding, removing, moving, arranging
 * or renaming rows clears them, while new tag columns leave them alone.
 */
#include "tracklist/TrackRows.h"

#include "platform/fs/PathParts.h"
#include "platform/text/SizeText.h"

namespace {

const char* const kHeaders[TrackRows::kColumns] = {
    "ファイル名", "サイズ(byte)", "フルパス", "アーティスト名", "アルバムタイトル", "TN", "曲名", "ジャンル",
};

} // namespace

TrackRows::TrackRows(QObject* parent) : QAbstractTableModel(parent)
{
}

int TrackRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int TrackRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TrackRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const TrackRow& r = row(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (index.column() == 0)
            return r.caption;
        const int sub = index.column() - 1;
        // A row without tags holds just size and path, so the columns beyond them come back empty.
        return sub < r.subItems.size() ? QVariant(r.subItems[sub]) : QVariant();
    }
    if (role == kNotArrivedRole)
        return r.notArrived;
    if (role == Qt::ToolTipRole && r.notArrived && !r.notArrivedReason.isEmpty())
        return r.notArrivedReason;
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TrackRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kHeaders[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((section == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TrackRows::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0 && m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TrackRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_editable || role != Qt::EditRole || !index.isValid() || index.column() != 0 || index.row() >= count())
        return false;
    const QString caption = value.toString();
    // A refused caption leaves both the old text and the marks in place.
    if (!platform::fs::isPlainFileName(caption))
        return false;
    clearMarks();
    m_rows[static_cast<size_t>(index.row())].caption = caption;
    emit dataChanged(index, index);
    return true;
}

bool TrackRows::hasSubItem(int r, int subItem) const
{
    return subItem >= 0 && subItem < row(r).subItems.size();
}

QString TrackRows::subItem(int r, int subItem) const
{
    return hasSubItem(r, subItem) ? row(r).subItems[subItem] : QString();
}

int TrackRows::append(TrackRow row)
{
    // Marks go first, so that their dataChanged signals are not sent between beginInsertRows and
    // endInsertRows.
    clearMarks();
    const int index = count();
    beginInsertRows({}, index, index);
    // Counted before endInsertRows announces the row, so listeners find the total and the row
    // count in agreement.
    m_totalBytes += row.bytes;
    m_rows.push_back(std::move(row));
    endInsertRows();
    return index;
}

void TrackRows::remove(int r)
{
    clearMarks();
    beginRemoveRows({}, r, r);
    m_totalBytes -= m_rows.at(static_cast<size_t>(r)).bytes;
    m_rows.erase(m_rows.begin() + r);
    endRemoveRows();
}

void TrackRows::clear()
{
    clearMarks();
    beginResetModel();
    m_rows.clear();
    m_totalBytes = 0;
    endResetModel();
}

void TrackRows::move(int from, int to)
{
    // Runs before the range check, so even a move that changes nothing clears the marks.
    clearMarks();
    if (from == to || from < 0 || to < 0 || from >= count() || to >= count())
        return;
    // Qt's destination is the index before which the row lands, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    TrackRow moving = std::move(m_rows[static_cast<size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    // The erase has closed the gap, so to is already the final index: moving 1 to 3 in A B C D
    // leaves A C D, then A C D B, while Qt was told 4.
    m_rows.insert(m_rows.begin() + to, std::move(moving));
    endMoveRows();
}

// order[place] is the old index of the row that goes to place, and each index must occur exactly
// once because rows are moved out of the old vector. For A B C, {2, 0, 1} gives C A B and placeOf
// {1, 2, 0}, so a selection on A follows it from row 0 to row 1.
void TrackRows::arrange(const std::vector<int>& order)
{
    if (order.size() != m_rows.size())
        return;
    clearMarks();
    // Announced as a layout change, not as row moves or a reset, so the controller, which forgets
    // its undo order on those, keeps it through a sort.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<TrackRow> arranged;
    arranged.reserve(m_rows.size());
    std::vector<int> placeOf(m_rows.size());
    for (size_t place = 0; place < order.size(); ++place) {
        arranged.push_back(std::move(m_rows[static_cast<size_t>(order[place])]));
        placeOf[static_cast<size_t>(order[place])] = static_cast<int>(place);
    }
    m_rows = std::move(arranged);
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : std::as_const(from))
        to << index(placeOf[static_cast<size_t>(old.row())], old.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TrackRows::setTagColumns(int r, const std::optional<QStringList>& columns)
{
    if (r < 0 || r >= count())
        return;
    QStringList& items = m_rows[static_cast<size_t>(r)].subItems;
    // Keeps the sub-items up to and including kPath and replaces all after it; without columns the
    // old tags disappear.
    QStringList changed = items.mid(0, kPath + 1);
    if (columns)
        changed += *columns;
    if (changed == items)
        return;
    items = changed;
    emit dataChanged(index(r, 0), index(r, kColumns - 1), {Qt::DisplayRole});
}

// Replaces any earlier marks. Indexes outside the list are skipped, and a row with no matching
// reason is marked with an empty one, which shows no tooltip.
void TrackRows::markNotArrived(const std::vector<int>& rows, const std::vector<QString>& reasons)
{
    clearMarks();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        if (r < 0 || r >= count())
            continue;
        m_rows[static_cast<size_t>(r)].notArrived = true;
        m_rows[static_cast<size_t>(r)].notArrivedReason = i < reasons.size() ? reasons[i] : QString();
        m_marked = true;
        emit dataChanged(index(r, 0), index(r, kColumns - 1), {kNotArrivedRole, Qt::ToolTipRole});
    }
}

void TrackRows::clearMarks()
{
    // Spares the scan over all rows when nothing is marked, as during a long run of appends.
    if (!m_marked)
        return;
    m_marked = false;
    for (int r = 0; r < count(); ++r) {
        if (m_rows[static_cast<size_t>(r)].notArrived) {
            m_rows[static_cast<size_t>(r)].notArrived = false;
            m_rows[static_cast<size_t>(r)].notArrivedReason.clear();
            emit dataChanged(index(r, 0), index(r, kColumns - 1), {kNotArrivedRole, Qt::ToolTipRole});
        }
    }
}
