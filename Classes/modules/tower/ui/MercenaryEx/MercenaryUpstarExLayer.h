#pragma once
#include <array>
#include <string>

#include "engine/Node.h"
#include "game/MercenaryInfoEx.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/MercenaryEx/HenchmanStarUp.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Raises a henchman's star by one, paid with its chips: the henchman now and after (stars,
// level cap, three attributes), the chips held against those needed, and the chip sources
// behind the chip area. Its request (159) goes only with enough chips; the answer's success
// applies the star locally, posts 2005 and closes the window. A touch begun and ended outside
// its frame, or on its close, closes it. A plain node that swallows touches.
class MercenaryUpstarExLayer : public cocos2d::Node {
public:
    static MercenaryUpstarExLayer* create();
    ~MercenaryUpstarExLayer() override;
    bool init() override;
    void onEnter() override;

    // Draws the henchman; the window keeps its id and position, not the record.
    void setMercenary(MercenaryInfoEx* r);
    void onCertainClicked(TEvent* event = nullptr);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    MercenaryInfoEx* mercenary() const { return m_mercenary.get(); }
    GUILayer* view() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;

private:
    void onTouchChipNode();
    void close();

    GUILayer* m_view = nullptr;  // a child of this node
    std::array<cocos2d::Sprite*, 2> m_icons{};
    std::array<cocos2d::Sprite*, 2> m_qualities{};
    MercenaryRef m_mercenary;
    bool m_outside = false, m_onClose = false, m_onChips = false;
    bool m_closing = false;
    HenchmanStarUp m_starUp{[this] { close(); }};
    ViewEvents<MercenaryUpstarExLayer> m_events;  // comes off the view when the window goes
};

}  // namespace fightNS
