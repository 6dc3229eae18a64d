/*
 * Turns text into 32-bit or 64-bit integers, decimal or hexadecimal. One template does the parsing
 * for both widths and returns nullopt for text it refuses; StrToInt() turns that into a
 * ConvertError and StrToIntDef() into the caller's fallback.
 */
#include "platform/text/Numbers.h"

#include <limits>

#include "platform/Exception.h"

namespace platform::text {
namespace {

// Hexadecimal values fill the whole width and wrap into the negative, as the original's did;
// decimal values must fit the signed range.
template <class Int>
std::optional<Int> parse(const QString& text)
{
    using Unsigned = std::make_unsigned_t<Int>;
    // Two digits per byte: 8 for 32 bits, 16 for 64. Leading zeros count towards this limit.
    constexpr int maxHexDigits = sizeof(Int) * 2;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // Nothing is left after the spaces, sign and prefix, as in "", "-" or "0x".
    if (i >= n)
        return std::nullopt;
    Unsigned value = 0;
    int digits = 0;
    // One foreign character, a trailing space included, refuses the whole text.
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        if (hex) {
            if (++digits > maxHexDigits)
                return std::nullopt;
            // $FFFFFFFF fills all 32 bits and comes out as -1.
            value = static_cast<Unsigned>(value * 16 + static_cast<Unsigned>(digit));
        } else {
            const Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<Int>::max()) + 1
                                            : static_cast<Unsigned>(std::numeric_limits<Int>::max());
            // Tested before multiplying, so value cannot wrap. At 214748364 a further 7 fits 32
            // bits, but an 8 fits only with a minus sign, where the limit is one higher.
            if (value > (limit - static_cast<Unsigned>(digit)) / 10)
                return std::nullopt;
            value = value * 10 + static_cast<Unsigned>(digit);
        }
    }
    // Negated as unsigned because 2147483648 has no positive signed form; the cast below makes it
    // the smallest int32.
    if (negative)
        value = static_cast<Unsigned>(Unsigned(0) - value);
    return static_cast<Int>(value);
}

} // namespace

std::optional<std::int32_t> toInt32(const QString& text)
{
    return parse<std::int32_t>(text);
}

std::optional<std::int64_t> toInt64(const QString& text)
{
    return parse<std::int64_t>(text);
}

std::int32_t StrToInt(const QString& text)
{
    const auto value = toInt32(text);
    if (!value)
        throw ConvertError(text);
    return *value;
}

std::int32_t StrToIntDef(const QString& text, std::int32_t fallback)
{
    // The fallback also covers numbers that are out of range.
    return toInt32(text).value_or(fallback);
}

} // namespace platform::text
