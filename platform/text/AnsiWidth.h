#pragma once

#include <QString>

namespace platform::text {

// Bytes a character takes in the ANSI code page of the original platform (CP932): 1 for ASCII
// and half-width katakana, the length of its CP932 form otherwise; a character CP932 cannot
// encode counts 2 when it is East-Asian wide, else 1.
int ansiCharWidth(char32_t c);

// Bytes a character takes in UTF-8.
int utf8CharWidth(char32_t c);

// The sum of ansiCharWidth over the text's characters.
int ansiWidth(const QString& text);

} // namespace platform::text
