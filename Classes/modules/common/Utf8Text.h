#pragma once

// UTF-8 walking and the name rules of role, guild and chat input, on NUL-terminated byte
// strings. A character's length comes from its first byte alone (utf8_look_for_table), so
// a broken sequence is stepped over, never read past its terminator.

// Byte length of a sequence by its first byte: 1 for 0x00-0xBF, 0xFE and 0xFF; 2 for
// 0xC0-0xDF; 3, 4, 5, 6 for 0xE0-0xEF, 0xF0-0xF7, 0xF8-0xFB, 0xFC-0xFD.
extern const unsigned char utf8_look_for_table[256];

int getUtf8CharLength(unsigned char byte);
// Copies the character at src into dst (at least 7 bytes), terminates it and returns the
// position after it; a sequence cut short by the terminator is copied up to it.
const char* nextUtfString(char* dst, const char* src);
// Characters in the text; a sequence cut off at the end counts as one and ends the count.
int getUtf8Length(const char* text);
// Characters [start, min(end, count)) as a new text to be given to free(); null when the text
// has no more than `start` characters; "" when the bound is not above start.
char* subUtfString(const char* text, int start, int end);
// Drops leading spaces (byte 32) in place and returns the buffer; a text of spaces only gives
// the constant " " and leaves the buffer alone; null gives null.
char* trimString(char* buffer);
// Display width: 1 per character below 128, 2 per other character.
int getNameLength(const char* text);
// True for ""; false when a character is one of the 29 forbidden ASCII signs (space and
// punctuation) or the text holds a dirty word.
bool checkNameValid(const char* name);
