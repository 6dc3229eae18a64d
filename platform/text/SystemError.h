#pragma once

#include <QString>

namespace platform::text {

// The reason behind a failed system call, in Japanese, as the program's error boxes give it: the
// reasons a user meets on a medium in words of their own, any other as its error number.
QString systemErrorText(int error);

} // namespace platform::text
