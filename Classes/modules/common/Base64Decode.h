#pragma once

// Decodes standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding) from `text` into `out` and
// returns the bytes written; `out` is always terminated and must hold 3 bytes per 4
// characters plus one. The text ends at its first NUL or after `length` bytes, whichever
// comes first. "=" in the third or fourth place of a group of four ends the group after one
// or two bytes ("=" in the third place needs "=" in the fourth); any other sign, a byte of 128
// or more, or a text ending inside a group gives 0 and "".
int sg_base64_decode(const char* text, int length, char* out);
