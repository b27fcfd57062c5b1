#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

struct _UpgradeInfo;

class MercenaryRaiseStarModel : public CModle {
public:
    void inited() override {}
};

// Redraws on 1202 and hides the panel on a touch that begins and ends outside it.
class MercenaryRaiseStarController : public CControler {
public:
    ~MercenaryRaiseStarController() override;
    void initModle() override;
    void inited() override;
    void onEnter(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void resetStars();
    // Shows the first `count` stars of side 0 (before) or 1 (after); nothing below 1.
    void showStars(int count, int side);
    bool checkTouchOutFrame(cocos2d::Touch* touch);

private:
    class MercenaryRaiseStarMediator* screen() const;

    bool m_outsideTouchBegan = false;
    const _UpgradeInfo* m_info = nullptr;  // the sender's, read during the handler only
    TEventHandle<MercenaryRaiseStarController> m_show{this, &MercenaryRaiseStarController::onEnter};
    TEventHandle<MercenaryRaiseStarController> m_began{this, &MercenaryRaiseStarController::onTouchBegin};
    TEventHandle<MercenaryRaiseStarController> m_ended{this, &MercenaryRaiseStarController::onTouchEnd};
};

// Town screen 80: a star raise's stars, icons, frames, life, attack and defence before and after
// with the gains. Kept once made: a touch outside hides it, the next result shows it again.
class MercenaryRaiseStarMediator : public LayoutMediator {
public:
    static constexpr int kStars = 10;

    MercenaryRaiseStarMediator();
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);
    void initArrays();

    cocos2d::Node* star(int side, int i) const { return side == 0 ? m_starsBefore[i] : m_starsAfter[i]; }

private:
    friend class MercenaryRaiseStarController;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_closeMark = nullptr;
    cocos2d::Sprite* m_iconBefore = nullptr;
    cocos2d::Sprite* m_iconAfter = nullptr;
    cocos2d::Sprite* m_frameBefore = nullptr;
    cocos2d::Sprite* m_frameAfter = nullptr;
    cocos2d::Label* m_before[3] = {};  // life, attack, defence
    cocos2d::Label* m_after[3] = {};
    cocos2d::Label* m_gain[3] = {};
    cocos2d::Node* m_starsBefore[kStars] = {};
    cocos2d::Node* m_starsAfter[kStars] = {};
};

}  // namespace fightNS
