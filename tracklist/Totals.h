#pragma once

#include <cstdint>

#include <QString>

#include "platform/Rgb.h"

// "MP3ファイル数：%d　サイズ合計：%s byte"
QString totalsLine(int rows, std::int64_t totalBytes);

struct Verdict {
    QString text;
    platform::Rgb rgb;
};

// "Over!!" in red when the list's whole KiB exceed the meter's maximum, else "Good!" in green.
Verdict capacityVerdict(std::int64_t listKiB, int maximumKiB);
