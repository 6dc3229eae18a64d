/*
 * Words the totals line and the capacity verdict.
 */
#include "tracklist/Totals.h"

#include "platform/text/SizeText.h"

QString totalsLine(int rows, std::int64_t totalBytes)
{
    return QStringLiteral("MP3ファイル数：%1　サイズ合計：%2 byte").arg(rows).arg(platform::text::sizeText(totalBytes));
}

Verdict capacityVerdict(std::int64_t listKiB, int maximumKiB)
{
    // Exactly full still passes: 700 of 700 KiB is good, 701 is over.
    if (listKiB > maximumKiB)
        return {QStringLiteral("Over!!"), platform::rgb(255, 0, 0)};
    return {QStringLiteral("Good!"), platform::rgb(0, 128, 0)};
}
