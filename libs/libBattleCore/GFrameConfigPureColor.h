#pragma once
#include "GFrameConfigNomal.h"
#include "engine/Types.h"

namespace fightNS {

// The target's shape drawn in one colour: a state of its own of the "COLOR_SPRITE" program and
// the node colour set to the configured colour.
class GFrameConfigPureColor : public GFrameConfigNomal {
public:
    cocos2d::GLProgramState* getProgramState() override;
    void config() override;

    // Stores the colour and, with a target, colours it at once.
    void setPureColor(cocos2d::Color3B& color);

    cocos2d::Color3B m_color = cocos2d::Color3B(255, 255, 255);
};

}  // namespace fightNS
