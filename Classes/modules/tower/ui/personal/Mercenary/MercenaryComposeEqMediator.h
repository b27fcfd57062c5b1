#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
struct tagMaChaiEquipSet;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// Sends the compose (175) and hears its answer (176).
class MercenaryComposeEqModel : public CModle {
public:
    ~MercenaryComposeEqModel() override;
    void inited() override;
    void sendCompossEquipmentReq(int id);
    void onCompossEquipmentBack(TEvent* event);

private:
    RequestLock m_compose;  // one out at a time
    TEventHandle<MercenaryComposeEqModel> m_answer{this, &MercenaryComposeEqModel::onCompossEquipmentBack};
};

// Shows one recipe from 1209, walks down into composed materials and back up the trail,
// composes when every material suffices and closes on a touch outside the panel.
class MercenaryComposeEqControllor : public CControler {
public:
    ~MercenaryComposeEqControllor() override;
    void initModle() override;
    void inited() override;

    void onEnter(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onButtonClicked(TEvent* event = nullptr);
    void onComposAnimDone(TEvent* event);
    void onCloseHandler(TEvent* event = nullptr);
    void onEquipmentTouched(cocos2d::Sprite* icon);
    void addFrameOrChipFrame(cocos2d::Sprite* frame, cocos2d::Sprite* icon, const tagMaChaiEquipSet* row);
    bool checkTouchFrame(cocos2d::Touch* touch);
    cocos2d::Sprite* checkTouchChipIcons(cocos2d::Touch* touch);
    cocos2d::Sprite* checkTouchLittleFrame(cocos2d::Touch* touch);
    static bool isNeedCompose(int id);
    // The answer's yes: counts lowered, touches blocked, the compose timeline played.
    void composed();

    int targetId() const { return m_targetId; }
    bool canCompose() const { return m_canCompose; }
    int materialLayout() const { return m_materialLayout; }

private:
    class MercenaryComposeEqMediator* screen() const;
    void showItem(int id);
    void rebuildTrail();
    void finishCompose();
    void openSources(int id);

    bool m_outsideTouchBegan = false;
    bool m_chipTouchBegan = false;
    int32_t m_targetId = 0;
    bool m_canCompose = false;
    int32_t m_materialLayout = 0;
    // The compose effect is playing and holds the touch blocker up.
    bool m_blocking = false;
    TEventHandle<MercenaryComposeEqControllor> m_show{this, &MercenaryComposeEqControllor::onEnter};
    TEventHandle<MercenaryComposeEqControllor> m_began{this, &MercenaryComposeEqControllor::onTouchBegin};
    TEventHandle<MercenaryComposeEqControllor> m_ended{this, &MercenaryComposeEqControllor::onTouchEnd};
    TEventHandle<MercenaryComposeEqControllor> m_button{this, &MercenaryComposeEqControllor::onButtonClicked};
    TEventHandle<MercenaryComposeEqControllor> m_animDone{this, &MercenaryComposeEqControllor::onComposAnimDone};
};

// Town screen 87: makes one first-generation henchman equipment item from its materials, beside
// screen 86. Composed materials open in the same screen along a trail of small icons; plain
// materials open their sources. The trail lives in the henchman manager and is emptied on close.
class MercenaryComposeEqMediator : public LayoutMediator {
public:
    static constexpr float kTrailStep = 65.0f;

    MercenaryComposeEqMediator();
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);

    const std::vector<cocos2d::Sprite*>& trailFrames() const { return m_trailFrames; }
    const std::vector<cocos2d::Sprite*>& trailIcons() const { return m_trailIcons; }

private:
    friend class MercenaryComposeEqControllor;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Sprite* m_trailIconTemplate = nullptr;
    cocos2d::Sprite* m_trailFrameTemplate = nullptr;
    std::vector<cocos2d::Sprite*> m_trailFrames;  // children of the templates' parents
    std::vector<cocos2d::Sprite*> m_trailIcons;
};

}  // namespace fightNS
