#pragma once
#include <string>

// Query text: every byte but ASCII letters, digits and "-._~" as "%XX" (upper-case hex), so a
// value can never add or end a parameter.
class PercentEncoding {
public:
    static std::string encode(const std::string& text);
};
