#pragma once

#include <cstdint>
#include <optional>

#include <QString>

// The original platform's string-to-integer conversion: an optional sign, then decimal digits, or
// hexadecimal digits (at most eight for 32 bits) after one of "0x", "0X", "$", "x", "X".
// Leading spaces are skipped; anything after the number makes the text no integer.
namespace platform::text {

std::optional<std::int32_t> toInt32(const QString& text);
std::optional<std::int64_t> toInt64(const QString& text);

// Throws platform::ConvertError for a text that is not an integer.
std::int32_t StrToInt(const QString& text);
std::int32_t StrToIntDef(const QString& text, std::int32_t fallback);

} // namespace platform::text
