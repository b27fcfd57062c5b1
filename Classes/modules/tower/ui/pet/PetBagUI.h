#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// One cell of the pet bag: a pet item's icon in its frame and its count; empty for id 0. The
// frame "fame" gives the cell its size and touch area.
class PetBagSlot : public cocos2d::Node {
public:
    static PetBagSlot* create();
    ~PetBagSlot() override;
    bool init() override;

    void setItem(int id);
    void setNum(int count);
    void setEmpty();
    bool isEmpty() const { return m_itemId == 0; }
    int getItemId() const { return m_itemId; }
    int getNum() const { return m_count; }
    const cocos2d::Size& getContentSize() const override;
    // False while the cell or its layout is hidden.
    bool checkTouched(cocos2d::Touch* touch);
    cocos2d::Node* node(const char* name) const;

private:
    void redraw();

    HeldRef<GUINode> m_view;
    cocos2d::Sprite* m_frame = nullptr;  // these four are children of the view
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Node* m_light = nullptr;
    cocos2d::Label* m_num = nullptr;
    int m_itemId = 0;
    int m_count = 0;
    bool m_highlight = false;
};

// The pet bag over the pet window: the pet pieces as a grid of at least a view's height of
// rows, laid out anew on each opening from what the pet manager holds then. A filled cell
// touched opens the pet item's tips half a cell right of and below it; the close area or a touch
// outside the grid hides the widget, which stays for the next opening.
class PetBagLayer : public cocos2d::Node {
public:
    static constexpr float kViewWidth = 680, kViewHeight = 360;

    static PetBagLayer* create();
    ~PetBagLayer() override;
    bool init() override;

    void reloadData();
    // The cell at `index`, made when the list ends just before it.
    PetBagSlot* getSlot(int index);
    void showRewardTips(int itemId, cocos2d::Node* cell);
    // False on the close area, else whether the touch lies on the grid.
    bool checkTouchSV(cocos2d::Touch* touch);
    void close();

    void onTouchBegan(TEvent* event);
    void onCloseClick(TEvent* event);

    GUILayer* getView() const { return m_view; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_sv; }
    cocos2d::Node* getContent() const { return m_content; }
    cocos2d::Node* getTipsHolder() const { return m_tipsHolder; }
    const std::vector<PetBagSlot*>& slots() const { return m_slots; }

private:
    HeldRef<GUILayer> m_view;
    cocos2d::extension::ScrollView* m_sv = nullptr;  // these are within the view
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_content = nullptr;
    cocos2d::Node* m_tipsHolder = nullptr;
    std::vector<PetBagSlot*> m_slots;
    float m_margin = 5.0f;
    float m_gap = 5.0f;
    ViewEvents<PetBagLayer> m_events;
};

}  // namespace fightNS
