#pragma once
#include <array>

#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Town screen 121: the older plunder target panel on the same layout as 122. Nothing fills it;
// its plunder button leads into the older henchman selection (119). Main thread only.
class MCHijackMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 121;
    static constexpr int kRows = 3;
    static constexpr int kStars = 10;
    static constexpr int kItems = 2;

    // A henchman row: "node%d", its frame, icon, level, name and ten stars.
    struct ListNode {
        cocos2d::Node* node = nullptr;
        cocos2d::Sprite* iconFrame = nullptr;
        cocos2d::Sprite* icon = nullptr;
        cocos2d::Label* level = nullptr;
        cocos2d::Label* name = nullptr;
        std::array<cocos2d::Sprite*, kStars> stars{};
    };
    // A reward cell; hidden from the start.
    struct ItemNode {
        cocos2d::Sprite* icon = nullptr;
        cocos2d::Sprite* itemFrame = nullptr;
        cocos2d::Sprite* frame = nullptr;  // made over the item frame
        cocos2d::Label* num = nullptr;
    };

    MCHijackMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    unsigned long long playerId() const { return m_playerId; }
    bool canHijack() const { return m_canHijack; }
    const ListNode& row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    const ItemNode& item(int i) const { return m_items[static_cast<size_t>(i)]; }

private:
    std::array<ListNode, kRows> m_rows{};
    std::array<ItemNode, kItems> m_items{};
    unsigned long long m_playerId = 0;
    bool m_canHijack = true;
};

class MCHijackControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onHijackClicked(TEvent* = nullptr);
    void onLeaveClicked(TEvent* = nullptr);

private:
    MCHijackMediator* screen() const { return static_cast<MCHijackMediator*>(m_mediator); }
    // Where the touch is: on the close or outside the frame, either of which closes it.
    bool onCloseOrOutside(TEvent* event) const;

    bool m_pressed = false;
    ViewEvents<MCHijackControllor> m_events;
};

// The panel sends and hears nothing.
class MCHijackModel : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
