#include "platform/ui/IcoWriter.h"

#include <array>
#include <cstdint>

#include <QImage>

namespace platform::ui {
namespace {

constexpr int kSize = 32;

// The standard 16-colour palette, in its fixed order.
constexpr std::array<QRgb, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

int nearest(QRgb pixel)
{
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < static_cast<int>(kPalette.size()); ++i) {
        const int dr = qRed(pixel) - qRed(kPalette[static_cast<size_t>(i)]);
        const int dg = qGreen(pixel) - qGreen(kPalette[static_cast<size_t>(i)]);
        const int db = qBlue(pixel) - qBlue(kPalette[static_cast<size_t>(i)]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void put16(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void put32(QByteArray& out, std::uint32_t value)
{
    put16(out, static_cast<int>(value & 0xFFFF));
    put16(out, static_cast<int>(value >> 16));
}

} // namespace

QByteArray icoFile16Colors(const QImage& source)
{
    QImage image = source.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    // An empty picture (no icon could be drawn) scales to nothing: it becomes a transparent icon.
    if (image.size() != QSize(kSize, kSize)) {
        image = QImage(kSize, kSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    constexpr int xorRow = kSize / 2; // 4 bits a pixel
    constexpr int andRow = kSize / 8; // 1 bit a pixel, already a multiple of 4 bytes
    constexpr int headerSize = 40;
    constexpr int imageSize = headerSize + 16 * 4 + xorRow * kSize + andRow * kSize;

    QByteArray out;
    out.reserve(6 + 16 + imageSize);
    // The icon directory, with its one entry.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    out.append(static_cast<char>(kSize));
    out.append(static_cast<char>(kSize));
    out.append(static_cast<char>(16));
    out.append('\0');
    put16(out, 1);
    put16(out, 4);
    put32(out, imageSize);
    put32(out, 6 + 16);
    // The bitmap header: the height counts the colour image and the mask together.
    put32(out, headerSize);
    put32(out, kSize);
    put32(out, kSize * 2);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, xorRow * kSize + andRow * kSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (const QRgb colour : kPalette) {
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    // Rows bottom up. A transparent pixel is black in the image and set in the mask.
    QByteArray mask;
    for (int y = kSize - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::array<unsigned char, andRow> maskRow{};
        for (int x = 0; x < kSize; x += 2) {
            int pair = 0;
            for (int half = 0; half < 2; ++half) {
                const QRgb pixel = line[x + half];
                const bool transparent = qAlpha(pixel) < 128;
                pair = (pair << 4) | (transparent ? 0 : nearest(pixel));
                if (transparent)
                    maskRow[static_cast<size_t>((x + half) / 8)] |=
                        static_cast<unsigned char>(0x80 >> ((x + half) % 8));
            }
            out.append(static_cast<char>(pair));
        }
        mask.append(reinterpret_cast<const char*>(maskRow.data()), andRow);
    }
    out.append(mask);
    return out;
}

} // namespace platform::ui
