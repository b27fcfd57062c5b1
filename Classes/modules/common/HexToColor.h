#pragma once
#include "engine/Types.h"

namespace fightNS {

// Colours written as hexadecimal text. Both need a text (null stops at an assertion).
// The number of the text's last eight hexadecimal places; one leading minus is skipped (the
// result is not negated), any other sign counts as the digit 0; "" gives 0.
unsigned int hexCharToNumber(const char* text);
// "rrggbb"; a text of any other length gives black.
cocos2d::Color3B hexCharToColor3B(const char* text);

}  // namespace fightNS
