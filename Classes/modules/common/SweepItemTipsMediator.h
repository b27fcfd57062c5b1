#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// Hears the answers to the popup's use (195) while the popup lives.
class SweepItemTipsModel : public CModle {
public:
    ~SweepItemTipsModel() override;
    void inited() override;
    // Sends the use of the bag entry at `pos`; the popup waits for its answer.
    void useItem(int itemId, unsigned int pos);
    void onUseBack(TEvent* event);

private:
    TEventHandle<SweepItemTipsModel> m_back{this, &SweepItemTipsModel::onUseBack};
    bool m_listening = false;
    int m_pending = 0;  // the item of the last use sent
    RequestLock m_use;  // one use out until its answer or its report after a drop
};

class SweepItemTipsController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);

private:
    void showTips(int itemId);

    bool m_touchBegan = false;
    int m_selected = 0;
    TipsNode* m_tips = nullptr;  // the last panel shown; the tips layer owns it
    TEventHandle<SweepItemTipsController> m_certain{this, &SweepItemTipsController::onCertainClick};
    TEventHandle<SweepItemTipsController> m_cancel{this, &SweepItemTipsController::onCancelClick};
    TEventHandle<SweepItemTipsController> m_down{this, &SweepItemTipsController::onTouchDown};
    TEventHandle<SweepItemTipsController> m_up{this, &SweepItemTipsController::onTouchUp};
};

// The sweep item's popup of the stage details (town screen 156, main city only): the item's
// cell, the caller's text and one confirm whose label says whether the bag holds the item
// (then confirming uses it) or not (then it leads to the first top-up screen). Register it,
// then setData. Main thread only.
class SweepItemTipsMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 156;

    SweepItemTipsMediator();
    void inited() override;
    void initContorler() override;

    void setData(int itemId, char* text);

    cocos2d::Sprite* getPic() const { return m_pic; }
    cocos2d::Node* getTipsHolder() const { return m_tipsNode; }

private:
    cocos2d::Sprite* m_pic = nullptr;
    cocos2d::Sprite* m_frame = nullptr;
    cocos2d::Label* m_desc = nullptr;
    cocos2d::Label* m_sure = nullptr;
    cocos2d::Node* m_tipsNode = nullptr;
};

}  // namespace fightNS
