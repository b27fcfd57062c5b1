#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "game/MercenaryInfoEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
}

namespace fightNS {

class FriendShipNode;

// One owned henchman in full: figure, icon and quality frame, names, dan emblem, level and
// experience bar, stars and chip bar, capacity, attributes and ties (two tabs), whether it is on
// duty; buttons to level up, star up, put it on duty or change it, see where its chips drop and
// step through its dan. The record stays the manager's and must outlive the detail; 2005 and
// 2006 redraw it, 2007 (the line-up changed) closes it. A plain node that swallows touches; it
// removes itself from its parent when closed.
class MercenaryDetailEx : public cocos2d::Node {
public:
    static MercenaryDetailEx* create();
    ~MercenaryDetailEx() override;
    bool init() override;
    void onEnter() override;

    void setMercenary(MercenaryInfoEx* r);
    // The chooser shows a candidate read-only: no support button.
    void hideButtons();
    void showAttr();

    void onChipNodeClicked(TEvent* event = nullptr);
    void onCloseClicked(TEvent* event = nullptr);
    void onHelpClicked(TEvent* event = nullptr);
    void onLevelUpClicked(TEvent* event = nullptr);
    void onChangeClicked(TEvent* event = nullptr);
    void onStarUpClicked(TEvent* event = nullptr);
    void onPrevClicked(TEvent* event = nullptr);
    void onNextClicked(TEvent* event = nullptr);
    void onAttrMenuClicked(TEvent* event = nullptr);
    void onFriendMenuClicked(TEvent* event = nullptr);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    MercenaryInfoEx* mercenary() const { return m_mercenary.get(); }
    GUILayer* view() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Sprite* icon() const { return m_icon; }
    const std::vector<FriendShipNode*>& tieRows() const { return m_tieRows; }

private:
    void setListeners();
    void releaseListeners();
    void redraw(TEvent*);
    void onChangeBack(TEvent*);
    void step(int by);
    void showTieRows();
    void showTab(bool attributes);

    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Sprite* m_frame = nullptr;
    std::vector<FriendShipNode*> m_tieRows;  // children of fn1's parent while this node lives
    InterfaceFigure m_figure;
    MercenaryInfoEx* self() const { return m_mercenary.get(); }
    MercenaryRef m_mercenary;  // looked up when used: the manager may forget its records
    bool m_chipTouched = false;
    bool m_closing = false;
    ViewEvents<MercenaryDetailEx> m_events;  // comes off the view when the detail goes
    TEventHandle<MercenaryDetailEx> m_redraw{this, &MercenaryDetailEx::redraw};
    TEventHandle<MercenaryDetailEx> m_changed{this, &MercenaryDetailEx::onChangeBack};
};

}  // namespace fightNS
