#pragma once
#include <vector>

#include "BattleBuf.h"
#include "engine/Types.h"

namespace fightNS {

class AbstractKeyFrame;
class GFrame;

// Type 2: super armour of a level (hits of a lower break level do not make the fighter react).
// While it lasts the fighter glows: every step an added, tinted copy of each current image on
// its front node, pulsing from transparent to opaque and back over 100 steps.
class BattleBufSuperArrom : public BattleBuf {
public:
    void reset() override;
    void onEnter() override;
    void onExit() override;
    void onRun() override;

    int m_counter = 0;
    bool m_rising = true;
    AbstractKeyFrame* m_lastFrame = nullptr;
    cocos2d::Color3B m_tint = cocos2d::Color3B(255, 215, 0);
    std::vector<GFrame*> m_sprites;

private:
    void rebuild(AbstractKeyFrame* frame, int opacity);
    GFrame* spriteWithTag(int tag) const;
};

// Type 21: the same armour without the glow.
class BattleBufSuperArromNoColor : public BattleBufSuperArrom {
public:
    void onEnter() override;
    void onRun() override {}
};

}  // namespace fightNS
