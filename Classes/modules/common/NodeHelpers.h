#pragma once
#include <cstddef>
#include <cstring>
#include <string>

namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace fightNS {

// Shows or hides the node; a null node is skipped.
void setShown(cocos2d::Node* node, bool shown);
// The node's text, when it is a label; null and other nodes are skipped.
void setText(cocos2d::Node* node, const std::string& text);

// A table's text field, ending at its zero or at the field's width.
inline std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    return fieldText(field, N);
}

}  // namespace fightNS
