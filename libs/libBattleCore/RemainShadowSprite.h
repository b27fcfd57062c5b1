#pragma once
#include <string>

#include "ColorTransFormat.h"
#include "GFrame.h"
#include "GFrameConfigColorPercent.h"
#include "comm/ObjectPool.h"

class EnterFrameCallSystem;

namespace toolData::actionDataSet::actions {
class RemainShadowSetD;
}

namespace fightNS {

class RemainShadowSprite;

// After-images of the whole process, made on the first request and never destroyed.
extern ObjectPool<RemainShadowSprite>* remainShadowPool;

// A still copy of a fighter's current image left behind it: it changes colour and fades over
// its life in real frame time (its own per-frame callback, so hit stops and the battle's play
// rate do not touch it) and goes back to its pool at the end of its life. A life of 0 or less
// shows it for one frame.
class RemainShadowSprite : public GFrame {
public:
    RemainShadowSprite();
    ~RemainShadowSprite() override;

    static RemainShadowSprite* getRemainShadow();
    // Starts its life with the entry's colours and life.
    void excuse(const toolData::actionDataSet::actions::RemainShadowSetD& entry);
    void onEnterFrame(float dt);
    static cocos2d::Color3B getColor(int32_t packed);
    using GFrame::getColor;
    void reset() override;

    std::string m_blendMode;
    float m_elapsed = 0;
    bool m_changeColor = false;
    float m_life = 0;
    GFrameConfigColorPercent m_tint;
    ColorTransFormat m_start;
    ColorTransFormat m_change;
    EnterFrameCallSystem* m_call = nullptr;
};

}  // namespace fightNS
