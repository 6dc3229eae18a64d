#pragma once

#include <QStyledItemDelegate>

// Shows the track rows and edits a row's caption in place. While the editor is open its keys are its own: Return that
// confirms a rename does not also play the song, Alt+Down does not move the row. Files dropped on
// it go to the window's list, not into the text.
class TrackDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // A row whose file the last transfer did not put on the medium shows in the error colour.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
