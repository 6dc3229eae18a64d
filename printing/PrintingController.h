#pragma once

#include <QObject>
#include <QString>

class TOKBottomDlg;
class TrackRows;

// Printing the list: the print settings dialog, then a title line with the list's name and one
// fixed-width line per row. The settings live in the dialog's controls; the list name is the main
// window's, read at the moment of printing.
class PrintingController : public QObject {
public:
    PrintingController(const TrackRows& rows, const QString& listFileName, TOKBottomDlg& dialog, QObject* parent);

    void P2Click();

private:
    const TrackRows& m_rows;
    const QString& m_listFileName;
    TOKBottomDlg& m_dialog;
};
