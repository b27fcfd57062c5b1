#pragma once
#include <string>

namespace fightNS {

// The file at `localPath` exists and its MD5 digest equals `expected` (hexadecimal, either
// case). An empty expected digest never matches.
bool isResExist(const std::string& localPath, const std::string& expected);

// The lower-case hexadecimal MD5 digest of `bytes`.
std::string md5Hex(const std::string& bytes);

}  // namespace fightNS
