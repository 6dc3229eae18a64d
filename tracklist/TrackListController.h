#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

#include "tracklist/ListSort.h"

class QLabel;
class QTableView;
class TrackRows;
struct Options;

namespace platform::ui {
class ProgressMeter;
}

// The list and its files: rows added, removed, moved and played; the totals line with the meter
// and the capacity verdict; list files saved and loaded, and the whole list played. The settings
// and the current list name are the main window's; the controller reads them at the moment of use.
class TrackListController : public QObject {
public:
    struct Widgets {
        QTableView* view;                   // ListView1
        TrackRows* rows;                    // its rows
        QLabel* totals;                     // Label1: "MP3ファイル数：…　サイズ合計：… byte"
        platform::ui::ProgressMeter* meter; // ProgressBar1
        QLabel* verdict;                    // Label4: "Good!" or "Over!!"
    };
    TrackListController(const Widgets& widgets, const Options& options, QString& listFileName, QObject* parent);

    // Brings the destination's drive status up to date; the destination reports back through
    // setCapacityKiB. Wired by the main window.
    std::function<void()> refreshDestination;
    // The current list name has changed: the window's title follows it.
    std::function<void()> listNameChanged;
    // True while a transfer runs: the list's keys are held back then.
    std::function<bool()> transferActive;

    // The room at the destination in whole KiB: the meter's maximum, and the verdict once the
    // totals have been shown.
    void setCapacityKiB(int capacityKiB);

    void AddFile(const QString& path);
    void UpdateTotals();
    void D1Click();
    void U1Click();
    void L1Click();
    void M1Click();
    void MP31Click();
    // Arranges the whole list at one stroke (ファイル名順, フォルダ順, アルバム・トラック順, 逆順);
    // 並べ替えを元に戻す puts back the order before the last of them, until the list changes otherwise.
    void sortList(ListOrder order);
    void undoSort();
    bool canUndoSort() const { return !m_undoOrder.empty(); }
    // Returns true when the key must not reach the list view's own handling.
    bool ListView1KeyDown(int key, Qt::KeyboardModifiers shift);
    // Index of the selected row, or -1.
    int selectedRow() const;
    // Sets the row's selected state only; the focused row and the scroll position stay the view's.
    void selectRow(int row);

    // List files (tracklist/ListFiles.cpp).
    void C1Click();
    void WriteList(const QString& path);
    void S1Click();
    void R1Click();
    // Replaces the list with the one in the file, as 読み込み does after its dialog.
    void ReadList(const QString& path);
    void P1Click();

    // The folder the add-files dialog opens at; kept from one use to the next.
    QString OpenDialog1InitialDir;

private:
    void setListFileName(const QString& name);
    void refreshVerdict();
    void moveSelected(int from, int target);
    // Sizes the totals line and places the meter and the verdict after it, once the event loop is
    // reached after a change.
    void requestPanelLayout();
    void layoutPanels();

    Widgets m_widgets;
    const Options& m_options;
    QString& m_listFileName;
    std::vector<int> m_undoOrder; // puts the rows back as they were before the last sort
    int m_capacityKiB = 0;        // whole free KiB at the destination, as the meter's maximum
    bool m_totalsShown = false;   // the totals and the verdict have been shown at least once
    bool m_layoutPending = false;
};
