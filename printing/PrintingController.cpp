#include "printing/PrintingController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QFontMetrics>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Exception.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Printer.h"
#include "printing/PrintLine.h"
#include "printing/PrintSettings.h"
#include "printing/UPrint.h"
#include "tracklist/TrackRows.h"

namespace {

// A font as the printer canvas sets it: face, then size in points for the printer's resolution.
// A hand-edited size beyond reason is held to the page's height: no glyph can be taller.
QFont printerFont(const QString& face, int points, const QPrinter& printer, int pageHeight)
{
    QFont font(face);
    const double pixels = static_cast<double>(points) * printer.logicalDpiY() / 72.0;
    font.setPixelSize(static_cast<int>(std::clamp(std::round(pixels), 1.0, std::max(1.0, double(pageHeight)))));
    return font;
}

// Draws text with its top left corner at (0, y), as the original canvas did. A line placed beyond
// the range of a coordinate lands off the page instead of wrapping around onto it.
void textOut(QPainter& painter, int y, const QString& text)
{
    const long long baseline = static_cast<long long>(y) + painter.fontMetrics().ascent();
    painter.drawText(QPoint(0, static_cast<int>(std::min<long long>(baseline, std::numeric_limits<int>::max()))), text);
}

// A row without a tag prints its file name as the title, no artist or album, track 000.
QString rowLine(const TrackRows& rows, int row)
{
    if (!rows.hasTag(row))
        return printLine(row + 1, rows.row(row).caption, QString(), QString(), 0);
    return printLine(row + 1, rows.title(row), rows.artist(row), rows.album(row),
                     platform::text::StrToIntDef(rows.track(row), 0));
}

} // namespace

PrintingController::PrintingController(const TrackRows& rows, TOKBottomDlg& dialog, QObject* parent)
    : QObject(parent), m_rows(rows), m_dialog(dialog)
{
}

void PrintingController::P2Click()
{
    if (m_rows.count() == 0)
        return;
    if (platform::ui::dialogHost().exec(m_dialog) != platform::ui::ModalResult::Ok)
        return;
    // Everything that can fail is read before the document starts, so a started document always
    // ends cleanly.
    const PrintSettings settings = m_dialog.settings();
    const int margin = platform::text::StrToInt(settings.margin);
    const int titlePoints = platform::text::StrToInt(settings.titleSize);
    const int listPoints = platform::text::StrToInt(settings.listSize);
    const QString title = platform::fs::extractFileBaseName(m_listFileName);
    std::vector<QString> lines;
    lines.reserve(static_cast<size_t>(m_rows.count()));
    for (int row = 0; row < m_rows.count(); ++row)
        lines.push_back(rowLine(m_rows, row));

    QPrinter& printer = platform::ui::printer();
    // Without a printer Qt offers PDF output, which has nowhere to go until a file is chosen.
    if ((printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty())
        || (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()))
        throw platform::PrinterError();
    printer.setDocName(QString());

    // The pages are laid out before the document starts, so that only the pages asked for in the
    // printer setup are printed, and none at all when the range holds none of them.
    const int pageBottom = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height());
    const QFont titleFont = printerFont(settings.titleFont, titlePoints, printer, pageBottom);
    const QFont listFont = printerFont(settings.listFont, listPoints, printer, pageBottom);
    const std::vector<LinePlace> places =
        placeLines(margin, pageBottom, QFontMetrics(titleFont, &printer).height(),
                   QFontMetrics(listFont, &printer).height(), static_cast<int>(lines.size()));
    const QPageRanges ranges = printer.pageRanges();
    const auto wanted = [&ranges](int page) { return ranges.isEmpty() || ranges.contains(page + 1); };
    if (!wanted(0) && std::none_of(places.begin(), places.end(), [&](const LinePlace& p) { return wanted(p.page); }))
        return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        platform::ui::renewPrinter();
        throw platform::PrinterError();
    }
    int pageShown = -1; // the page the painter is on, once something is printed
    const auto turnTo = [&](int page) {
        if (pageShown >= 0 && page != pageShown)
            printer.newPage();
        pageShown = page;
    };
    if (wanted(0)) {
        turnTo(0);
        painter.setFont(titleFont);
        painter.setPen(platform::ui::colorFromTColor(settings.titleColor));
        textOut(painter, margin, title);
    }
    painter.setFont(listFont);
    painter.setPen(platform::ui::colorFromTColor(settings.listColor));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!wanted(places[i].page))
            continue;
        turnTo(places[i].page);
        textOut(painter, places[i].y, lines[i]);
    }
    painter.end();
}
