/*
 * Adds one width per UTF-8 lead byte: at size 20, "aé" gives 10 + 20 = 30.
 */
#include "shell/UIFont.h"

float UIFont::widthOf(const std::string& utf8) const {
    float width = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += c < 0x80 ? size / 2 : size;
        i += length;
    }
    return width;
}
