#pragma once

namespace fightNS {

// printf-style formatting into one buffer of 512 bytes shared by every caller; the text is cut
// at 511 characters. The result is valid until the next call: copy it at once. Main thread only.
char* concatChar(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes `value` in decimal with a comma between groups of three digits counted from the
// right, the minus sign in front (-1234567 -> "-1,234,567"), and returns `out`, which must hold
// at least 15 bytes.
char* convert(char* out, int value);

}  // namespace fightNS
