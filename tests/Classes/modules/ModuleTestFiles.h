#pragma once
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

// Whole-file reads and existence checks for the tests of what the modules write.
inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}
