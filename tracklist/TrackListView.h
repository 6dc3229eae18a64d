#pragma once

class QTableView;
class QWidget;
class TrackRows;

// The list view ListView1 over rows: one selected row at a time, captions edited in place, the
// columns at their historic widths, drops left to the window.
QTableView* makeTrackListView(TrackRows& rows, QWidget* parent);
