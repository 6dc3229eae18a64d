#pragma once

#include <QObject>
#include <QString>

class TOKBottomDlg;
class TrackRows;

// Printing the list: the print settings dialog, then a title line with the list's name and one
// fixed-width line per row. The settings live in the dialog's controls; the list's name follows
// the list (setListName).
class PrintingController : public QObject {
    Q_OBJECT
public:
    PrintingController(const TrackRows& rows, TOKBottomDlg& dialog, QObject* parent);

    // The list file's name, whose base name titles the printed page.
    void setListName(const QString& name) { m_listFileName = name; }

    void P2Click();

private:
    const TrackRows& m_rows;
    QString m_listFileName;
    TOKBottomDlg& m_dialog;
};
