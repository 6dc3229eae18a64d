// Arranging a long list at one stroke, each order against sorting the same keys alone with the same
// comparison in a plain vector, in the same run; and how long the window takes to answer after it.
//   bench_sort [N ...]      (default: 20000)
#include "app/Unit1.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QLocale>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "tracklist/ListSort.h"
#include "tracklist/TrackRows.h"

namespace {

// Rows as a long collection gives them: 25 albums of a few artists, numbered files, kana titles.
void fill(TrackRows& rows, int n)
{
    const QStringList kana = {QStringLiteral("さくら"), QStringLiteral("あおぞら"), QStringLiteral("カエル"),
                              QStringLiteral("いぬ"), QStringLiteral("ゆき")};
    for (int i = 0; i < n; ++i) {
        // Multiplying by 7919 and wrapping at n spreads neighbouring rows apart. With n = 20000,
        // rows 0, 1, 2 and 3 get 0, 7919, 15838 and 3757, and each value below n comes up once,
        // because 7919 is a prime that doesn't divide n.
        const int scrambled = (i * 7919) % n;
        TrackRow row;
        // The value 7919 gives "40 ゆき.mp3". 40 is a multiple of the five titles, so the number
        // settles the title, and a long list holds just 40 different captions: the sorts meet many
        // equal keys.
        row.caption = QStringLiteral("%1 %2.mp3").arg(scrambled % 40 + 1).arg(kana[scrambled % kana.size()]);
        row.subItems
            << QStringLiteral("1")
            << QStringLiteral("/music/Artist %1/Album %2/%3").arg(scrambled % 7).arg(scrambled % 25).arg(row.caption);
        // Every tenth row, from row 0 on, stops after the first two columns, like a file without
        // tags.
        if (i % 10 != 0)
            row.subItems << QStringLiteral("Artist %1").arg(scrambled % 7)
                         << QStringLiteral("Album %1").arg(scrambled % 25) << QString::number(scrambled % 40 + 1)
                         << kana[scrambled % kana.size()] << QStringLiteral("Pop");
        row.bytes = 1;
        rows.append(row);
    }
}

// The keys alone, sorted with the same comparison.
double keysAlone(const TrackRows& rows, ListOrder order)
{
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    // Digits compare as numbers, so "2 いぬ" comes before "10 いぬ".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QString> keys;
    for (int i = 0; i < rows.count(); ++i) {
        if (order == ListOrder::FileName)
            keys.push_back(rows.row(i).caption);
        else if (order == ListOrder::Folder)
            keys.push_back(rows.path(i));
        else
            keys.push_back(rows.artist(i) + QLatin1Char('\t') + rows.album(i) + QLatin1Char('\t') + rows.track(i)
                           + QLatin1Char('\t') + rows.title(i));
    }
    // The keys were built above, outside the timed part, so the time covers the arranging alone.
    return timed([&] {
        if (order == ListOrder::Reversed)
            std::reverse(keys.begin(), keys.end());
        else
            std::stable_sort(keys.begin(), keys.end(),
                             [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, which picks its platform plugin then; with
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    for (const int n : sizesFromArguments(argc, argv, {20000})) {
        createWindows();
        fill(*Form1->Rows, n);
        Form1->show();
        // The first showing is dealt with here, so that its events don't count in the first
        // order's times.
        QApplication::processEvents();
        const struct {
            const char* action;
            ListOrder order;
            const char* name;
        } orders[] = {{"N18", ListOrder::FileName, "file name"},
                      {"N19", ListOrder::Folder, "folder"},
                      {"N20", ListOrder::AlbumTrack, "album and track"},
                      {"N21", ListOrder::Reversed, "reversed"}};
        for (const auto& o : orders) {
            // Runs before the action is triggered, so both sorts start from the same arrangement.
            // The orders follow one another on one list: the folder sort starts from what the
            // file-name sort left.
            const double alone = keysAlone(*Form1->Rows, o.order);
            const double sort = timed([&] { Form1->findChild<QAction*>(QString::fromLatin1(o.action))->trigger(); });
            // Handles the events that the sort left waiting, which is how long the user would wait
            // for a response.
            const double answer = timed([] { QApplication::processEvents(); });
            if (o.order == ListOrder::Reversed)
                std::printf("N=%d %-16s %.4f s; window answers in %.1f ms after\n", n, o.name, sort, answer * 1000);
            else
                std::printf("N=%d %-16s sort %.4f s, keys alone %.4f s, ratio %.2f (target <= 3); window answers "
                            "in %.1f ms after\n",
                            n, o.name, sort, alone, sort / alone, answer * 1000);
        }
        destroyWindows();
    }
    return 0;
}
