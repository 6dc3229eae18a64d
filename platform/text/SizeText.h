#pragma once

#include <cstdint>

#include <QString>

namespace platform::text {

// "1234567" → "1,234,567". Characters are counted, not digits: a leading sign is just the first
// character, and no comma ever follows it. s must not be empty.
QString InsertCommas(const QString& s);

// Reads size text back. Throws platform::ConvertError when what is left after removing the
// commas is no integer.
std::int64_t CommaTextToInt(const QString& s);

// The size text of a number of bytes.
QString sizeText(std::int64_t bytes);

} // namespace platform::text
