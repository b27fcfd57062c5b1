#pragma once
#include "GFrameConfigNomal.h"

namespace fightNS {

// The target tinted toward its node colour: a state of its own of the "COLOR_PERCENT_SPRITE"
// program with the uniform "colorpercent" (0 the texture, 1 the node colour).
class GFrameConfigColorPercent : public GFrameConfigNomal {
public:
    cocos2d::GLProgramState* getProgramState() override;
    void config() override;

    // Stores the percent and, with a target, installs a new state carrying it at once.
    void setColorPercent(float percent);

    float m_percent = 0.0f;
};

}  // namespace fightNS
