#pragma once
#include <string>

// The MD5 digest of a whole file as 32 lower-case hex digits, as the sites publish them. False
// when the file cannot be read.
bool digestOf(const std::string& path, std::string& hex);
