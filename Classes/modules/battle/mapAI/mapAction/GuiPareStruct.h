#pragma once
#include <cstdint>

#include "engine/Types.h"

namespace fightNS {

// The parameters of one tutorial step that the stage scripts hand to the screens' guide
// hooks. `circle` not set: the rectangle layer; set: the round guide mask. The offset is
// added to the highlighted rectangle's origin; a text id of 0 shows no talk.
struct GuiPareStruct {
    bool circle = false;
    bool showFinger = false;
    bool showGray = false;
    float radius = 0;
    float width = 0;
    float height = 0;
    cocos2d::Vec2 offset;
    int32_t textId = 0;
    int32_t itemId = 0;
    cocos2d::Vec2 textPos;
};

}  // namespace fightNS
