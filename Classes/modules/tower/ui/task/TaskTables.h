#pragma once
#include <optional>
#include <string>

#include "inc/GameConfigData.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The table look-ups the quest screens share.
inline GameConfigData& taskTables() { return *GameConfigData::getInstance(); }
// The text of a tagChinese row; none without the row.
std::optional<std::string> chineseText(int id);
// A table text field, stopped at its zero or at its width.
std::string tableText(const char* field, size_t width);
// Shows the sprite frame of that name, when one is loaded; false otherwise.
bool setFrameOf(cocos2d::Sprite* sprite, const std::string& frame);

}  // namespace fightNS
