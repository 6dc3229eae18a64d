/*
 * Assembles the table view for the track rows, with whole-row single selection, fixed row heights
 * and editing through a delegate. The view refers to the model without owning it.
 */
#include "tracklist/TrackListView.h"

#include <QHeaderView>
#include <QTableView>

#include "tracklist/TrackDelegate.h"
#include "tracklist/TrackRows.h"

namespace {

const int kColumnWidths[TrackRows::kColumns] = {150, 76, 200, 120, 120, 30, 120, 50};

} // namespace

QTableView* makeTrackListView(TrackRows& rows, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QStringLiteral("ListView1"));
    view->setModel(&rows);
    view->setShowGrid(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers only start an edit; the model's flags still decide whether a cell accepts
    // one.
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    view->setItemDelegate(new TrackDelegate(view));
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionsClickable(false);
    // Needs the model set above: a header without sections ignores widths.
    for (int column = 0; column < TrackRows::kColumns; ++column)
        view->setColumnWidth(column, kColumnWidths[column]);
    // Drops on the list land on the window, as they always did.
    view->setAcceptDrops(false);
    // Drags over a scroll area reach its viewport, so both must refuse before Qt tries the parent
    // widgets.
    view->viewport()->setAcceptDrops(false);
    return view;
}
