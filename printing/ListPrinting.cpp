// Printing the list: a title line with the list's name, then one fixed-width line per row.
#include "app/Unit1.h"

#include <vector>

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Exception.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Printer.h"
#include "printing/PrintLine.h"
#include "printing/PrintSettings.h"
#include "printing/UPrint.h"
#include "tracklist/TrackRows.h"

namespace {

// A font as the printer canvas sets it: face, then size in points for the printer's resolution.
QFont printerFont(const QString& face, int points, const QPrinter& printer)
{
    QFont font(face);
    font.setPixelSize(std::max(1, qRound(points * printer.logicalDpiY() / 72.0)));
    return font;
}

// Draws text with its top left corner at (0, y), as the original canvas did.
void textOut(QPainter& painter, int y, const QString& text)
{
    painter.drawText(QPoint(0, y + painter.fontMetrics().ascent()), text);
}

// A row without a tag prints its file name as the title, no artist or album, track 000.
QString rowLine(const TrackRows& rows, int row)
{
    if (!rows.hasSubItem(row, 5))
        return printLine(row + 1, rows.row(row).caption, QString(), QString(), 0);
    return printLine(row + 1, rows.subItem(row, 5), rows.subItem(row, 2), rows.subItem(row, 3),
                     platform::text::StrToIntDef(rows.subItem(row, 4), 0));
}

} // namespace

void TForm1::P2Click()
{
    if (Rows->count() == 0)
        return;
    if (OKBottomDlg->exec() != QDialog::Accepted)
        return;
    // Everything that can fail is read before the document starts, so a started document always
    // ends cleanly.
    const PrintSettings settings = OKBottomDlg->settings();
    const int margin = platform::text::StrToInt(settings.margin);
    const int titlePoints = platform::text::StrToInt(settings.titleSize);
    const int listPoints = platform::text::StrToInt(settings.listSize);
    const QString title = platform::fs::extractFileBaseName(ListFileName);
    std::vector<QString> lines;
    lines.reserve(static_cast<size_t>(Rows->count()));
    for (int row = 0; row < Rows->count(); ++row)
        lines.push_back(rowLine(*Rows, row));

    QPrinter& printer = platform::ui::printer();
    if (printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty())
        throw platform::PrinterError();
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        throw platform::PrinterError();
    const int pageBottom = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height());

    painter.setFont(printerFont(settings.titleFont, titlePoints, printer));
    painter.setPen(platform::ui::colorFromTColor(settings.titleColor));
    textOut(painter, margin, title);
    const int titleHeight = painter.fontMetrics().height();

    painter.setFont(printerFont(settings.listFont, listPoints, printer));
    painter.setPen(platform::ui::colorFromTColor(settings.listColor));
    const std::vector<LinePlace> places =
        placeLines(margin, pageBottom, titleHeight, painter.fontMetrics().height(), static_cast<int>(lines.size()));
    int page = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (places[i].page != page) {
            printer.newPage();
            page = places[i].page;
        }
        textOut(painter, places[i].y, lines[i]);
    }
    painter.end();
}
