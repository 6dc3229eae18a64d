#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

// One row of the track list: the name the copy gets, then sub-items 0 size text, 1 full path,
// and for tagged files 2 artist, 3 album, 4 track number, 5 title, 6 genre name. A sub-item that
// was never added is absent, which is not the same as empty.
struct TrackRow {
    QString caption;
    QStringList subItems;
    std::int64_t bytes = 0;        // sub-item 0 read back, kept so totals need no parsing
    bool notArrived = false;       // the last transfer did not put this file on the medium
    QString notArrivedReason = {}; // why, in the status bar's words: the row's tooltip
};

// The list view's rows. Row order is transfer, print and playlist order.
class TrackRows : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    // True for a row whose file the last transfer did not put on the medium.
    static constexpr int kNotArrivedRole = Qt::UserRole + 1;

    explicit TrackRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Only the caption is edited in place, and only to a name that stays inside the destination.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    int count() const { return static_cast<int>(m_rows.size()); }
    const TrackRow& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    // A row's fields by name; a field that is absent reads as empty.
    QString caption(int row) const { return this->row(row).caption; }
    QString sizeText(int row) const { return subItem(row, kSizeText); }
    QString path(int row) const { return subItem(row, kPath); }
    QString artist(int row) const { return subItem(row, kArtist); }
    QString album(int row) const { return subItem(row, kAlbum); }
    QString track(int row) const { return subItem(row, kTrack); }
    QString title(int row) const { return subItem(row, kTitle); }
    QString genre(int row) const { return subItem(row, kGenre); }
    // Whether the row's file had an ID3v1 tag: its tag fields are there (possibly empty).
    bool hasTag(int row) const { return hasSubItem(row, kArtist); }

    // Appends a whole row; its byte count must match its size text. Returns its index.
    int append(TrackRow row);
    void remove(int row);
    void clear();
    // Moves one row so that it ends at index to.
    void move(int from, int to);
    // Puts every row in a new place at once: element i of order is the row that goes to place i.
    // The view's selection follows its rows.
    void arrange(const std::vector<int>& order);
    // Replaces a row's tag columns (artist, album, track number, title, genre), or removes them for
    // nothing; its place, caption, size, path and mark stay.
    void setTagColumns(int row, const std::optional<QStringList>& columns);
    // When false, no caption can be edited (a transfer is running).
    void setEditable(bool editable) { m_editable = editable; }

    std::int64_t totalBytes() const { return m_totalBytes; }

    // Marks the rows whose files did not arrive, each with its reason where reasons are given
    // (shown as the row's tooltip); the marks last until the list next changes.
    void markNotArrived(const std::vector<int>& rows, const std::vector<QString>& reasons = {});

private:
    // The sub-items' places, as the original's list view numbered them.
    enum SubItem { kSizeText = 0, kPath = 1, kArtist = 2, kAlbum = 3, kTrack = 4, kTitle = 5, kGenre = 6 };
    bool hasSubItem(int row, int subItem) const;
    // The sub-item's text; empty when it is absent.
    QString subItem(int row, int subItem) const;
    void clearMarks();

    std::vector<TrackRow> m_rows;
    bool m_marked = false;
    std::int64_t m_totalBytes = 0;
    bool m_editable = true;
};
