#pragma once
#include <string>

#include "shell/NSDictionary.h"

// JSON objects to and from the shell's dictionaries, one level deep: texts and integers keep
// their kind, other numbers and true/false become text, nested values are dropped.
namespace ZVJson {
// False, leaving `out` empty, when the text is not a JSON object.
bool readObject(const std::string& text, NSDictionary& out);
// Compact JSON of the dictionary's texts and numbers, keys in the dictionary's order.
std::string write(const NSDictionary& values);
// The dictionary as "key=value" pairs for a log line, with the values of `hidden` keys left out.
std::string describe(const NSDictionary& values, std::initializer_list<const char*> hidden);
}  // namespace ZVJson
