#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "tracklist/ListFileCommands.h"
#include "tracklist/ListSort.h"
#include "tracklist/PlaylistCommands.h"

class QTableView;
class TrackListPanel;
class TrackRows;
struct Options;

// The list and its files: rows added, removed, moved and played; the totals line with the meter
// and the capacity verdict; list files saved and loaded, and the whole list played. It owns the
// current list name; the settings are the program's, read at the moment of use.
class TrackListController : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QTableView* view;      // ListView1
        TrackRows* rows;       // its rows
        TrackListPanel* panel; // Panel2: the totals, the meter and the verdict
    };
    // Asks the destination for its room in whole KiB, its drive status worked out anew; the totals
    // ask it first, each time. Without one the totals use the room last announced.
    using RoomQuery = std::function<int()>;
    TrackListController(const Widgets& widgets, const Options& options, RoomQuery roomQuery, QObject* parent);

    // The list file the program works on: what saving proposes and loading came from.
    const QString& listFileName() const { return m_listFileName; }
    void setListFileName(const QString& name);

    // The room at the destination in whole KiB, as the destination last announced it: the meter's
    // maximum, and the verdict once the totals have been shown.
    void setCapacityKiB(int capacityKiB);
    // While a run holds the list (a transfer or a reorder reads it row by row), its rows cannot
    // be edited and its keys do nothing.
    void setHeld(bool held);
    bool isHeld() const { return m_held; }

    void AddFile(const QString& path);
    // Reads every row's tags again, as the settings now say (with ID3v2 or without); nothing else
    // of the list changes.
    void rereadTags();
    // The settings changed: the tags are read again where they were read with the other ID3v2 rule.
    void optionsChanged();
    void UpdateTotals();
    void D1Click();
    void U1Click();
    void L1Click();
    void M1Click();
    void MP31Click();
    // Arranges the whole list at one stroke (ファイル名順, フォルダ順, アルバム・トラック順, 逆順);
    // 並べ替えを元に戻す puts back the order before the last of them, until the list changes otherwise.
    void sortList(ListOrder order);
    void N18Click() { sortList(ListOrder::FileName); }
    void N19Click() { sortList(ListOrder::Folder); }
    void N20Click() { sortList(ListOrder::AlbumTrack); }
    void N21Click() { sortList(ListOrder::Reversed); }
    void undoSort();
    void N22Click() { undoSort(); }
    bool canUndoSort() const { return !m_undoOrder.empty(); }
    // Returns true when the key must not reach the list view's own handling.
    bool ListView1KeyDown(int key, Qt::KeyboardModifiers shift);
    // The list view's keys (Delete, Alt+Up, Alt+Down, Enter) reach ListView1KeyDown first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Index of the selected row, or -1.
    int selectedRow() const;
    // Sets the row's selected state only; the focused row and the scroll position stay the view's.
    void selectRow(int row);

    // The commands of list files and of other players' playlists, which the controller owns.
    ListFileCommands& listFiles() { return m_listFiles; }
    PlaylistCommands& playlists() { return m_playlists; }

    // The folder the add-files dialog opens at; kept from one use to the next.
    QString OpenDialog1InitialDir;

signals:
    // The current list name has changed.
    void listNameChanged(const QString& name);
    // A sentence for the status bar.
    void statusMessage(const QString& sentence);
    // 並べ替えを元に戻す has a sort to take back (true), or no longer has one.
    void undoSortAvailable(bool available);

private:
    void refreshVerdict();
    // Keeps the order that puts the last sort back (empty: none), and says when that changes.
    void setUndoOrder(std::vector<int> order);
    void moveSelected(int from, int target);

    Widgets m_widgets;
    const Options& m_options;
    bool m_tagsWithId3v2 = false; // the rule the rows' tags were read by
    QString m_listFileName;
    bool m_held = false;
    std::vector<int> m_undoOrder; // puts the rows back as they were before the last sort
    RoomQuery m_roomQuery;
    ListFileCommands m_listFiles;
    PlaylistCommands m_playlists;
    int m_capacityKiB = 0;      // whole free KiB at the destination, as the meter's maximum
    bool m_totalsShown = false; // the totals and the verdict have been shown at least once
};
