#include "platform/text/Codec.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

#include <iconv.h>

#include <QStringDecoder>

namespace platform::text {
namespace {

enum class Unit { Byte, Utf8Sequence };

size_t unitLength(const char* p, size_t left, Unit unit)
{
    if (unit == Unit::Byte)
        return 1;
    const auto lead = static_cast<unsigned char>(*p);
    size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, left);
}

// One iconv conversion, with a replacement for each input unit that cannot be converted.
QByteArray convert(const char* to, const char* from, const QByteArray& in, const QByteArray& replacement, Unit unit)
{
    iconv_t cd = iconv_open(to, from);
    // Without the code page the program would read and write wrong text: say so instead.
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("文字コードの変換 (") + from + " → " + to + ") が使えません");
    QByteArray out;
    out.reserve(in.size() * 2 + 8);
    char buffer[4096];
    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL (a cut multi-byte sequence at the end): replace one unit and go on.
        out.append(replacement);
        const size_t skip = unitLength(inPtr, inLeft, unit);
        inPtr += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

} // namespace

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeWindows1252(const QByteArray& bytes)
{
    // 0x80-0x9F are the code page's own; every other byte is the Latin-1 character of its value.
    static const char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    };
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QString decodeCp932(const QByteArray& bytes)
{
    return QString::fromUtf8(convert("UTF-8", "CP932", bytes, QByteArray("\xEF\xBF\xBD"), Unit::Byte));
}

QString decode(const QByteArray& bytes)
{
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    // One pass: valid UTF-8 is taken as it is, every character (a byte-order mark at the start
    // included: a name that begins with U+FEFF is another name than the one without it).
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeCp932(bytes) : text;
}

QByteArray encodeCp932(const QString& text)
{
    return convert("CP932", "UTF-8", text.toUtf8(), QByteArray("?"), Unit::Utf8Sequence);
}

} // namespace platform::text
