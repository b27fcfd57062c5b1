#pragma once
#include <string>

// A font by point size. Widths are measured the way the shell draws text: a character of
// the Latin range takes half the size, any other character the whole size.
struct UIFont {
    float size = 17;
    float widthOf(const std::string& utf8) const;
};
