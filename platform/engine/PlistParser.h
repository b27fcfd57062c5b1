#pragma once
#include <cstddef>
#include <string>

#include "engine/Value.h"

namespace cocos2d {

// Reads an XML property list (dict, array, key, string, integer, real, true, false, date,
// data) into a value. False with the reason for text that is not a well-formed plist or that
// nests deeper than 64 levels.
bool parsePlist(const char* text, size_t size, Value* out, std::string* error);

}  // namespace cocos2d
