#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class TempBagSlot;

// The carnival's temporary bag: the prizes the server keeps in bag 13 as a grid of cells, at
// least the rows the view shows, rebuilt from the client's copy of that bag on every bag answer
// of type 13 (never changing it). A filled cell touched opens the item's tips; the close area or
// a touch outside the grid closes the layer; the take button asks the server to move everything
// into the player's bags, one move out at a time. Closing posts 900 and removes the layer once
// its effect ends. Main thread only.
class TempBagLayer : public cocos2d::Node {
public:
    static constexpr float kViewWidth = 680, kViewHeight = 360;

    CREATE_FUNC(TempBagLayer);
    ~TempBagLayer() override;
    bool init() override;

    void reloadData();
    // The slot at `index`, made and added when the list ends just before it; null below 0.
    TempBagSlot* getSlot(int index);
    // False on the close area, else whether the touch lies on the grid.
    bool checkTouchSV(cocos2d::Touch* touch);
    void showRewardTips(int itemId, cocos2d::Node* slot);
    // Once: later calls while the close effect runs do nothing.
    void close();

    void onTouchBegan(TEvent* event);
    void onCertainClick(TEvent* event);
    void onListBag(TEvent* event);
    void onRewardBack(TEvent* event);

    GUILayer* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;
    cocos2d::extension::ScrollView* getScrollView() const { return m_sv; }
    cocos2d::Node* getSlotsParent() const { return m_slotsParent; }
    cocos2d::Node* getTipsParent() const { return m_tipsParent; }
    const std::vector<TempBagSlot*>& slots() const { return m_slots; }

private:
    TempBagLayer() = default;

    HeldRef<GUILayer> m_view;
    cocos2d::extension::ScrollView* m_sv = nullptr;  // these are within the view
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_slotsParent = nullptr;
    cocos2d::Node* m_tipsParent = nullptr;
    std::vector<TempBagSlot*> m_slots;  // children of the slots' parent
    float m_border = 5.0f;
    float m_gap = 5.0f;
    bool m_closing = false;
    RequestLock m_moveOut;
    ViewEvents<TempBagLayer> m_events;
    TEventHandle<TempBagLayer> m_bagHandle{this, &TempBagLayer::onListBag};
    TEventHandle<TempBagLayer> m_moveHandle{this, &TempBagLayer::onRewardBack};
};

}  // namespace fightNS
