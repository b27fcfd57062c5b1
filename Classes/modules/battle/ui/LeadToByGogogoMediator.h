#pragma once
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"

class TEvent;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

// Battle screen 55, the lead-to arrow: a bobbing "GO" sign at the right of the battle view
// while the stage lock's left edge follows the camera, so ground left behind stays closed.
// Counted in frames of the battle tick (904); the screen releases itself once the player is
// right of its end position (0 when opened, so at the first tick with a player) or on 649.
// Its arrow speed lives in this file and carries over to the next arrow of this screen.
class LeadToByGogogoMediator : public CMediator {
public:
    static constexpr unsigned int kScreenId = 55;
    static constexpr int kBattleTick = 904;
    static constexpr int kForceStop = 649;

    LeadToByGogogoMediator() = default;
    ~LeadToByGogogoMediator() override;

    void inited() override;
    bool isVisiable() override { return false; }
    void initContorler() override;

    void onEnterFrame(TEvent* event);
    void onForceStop(TEvent* event);

    cocos2d::Sprite* getArrow() const { return m_arrow; }
    static float moveSpeed();
    static void setMoveSpeed(float speed);

private:
    int m_endPos = 0;
    cocos2d::Sprite* m_arrow = nullptr;
    float m_arrowX = 0;
    bool m_listening = false;
};

class LeadToByGogogoController : public CControler {
public:
    void initModle() override;
};

class LeadToByGogogoModel : public CModle {};

}  // namespace fightNS
