#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "game/MercenaryInfoEx.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// Raises one henchman's level in two ways: by swallowing up to five free henchmen of its dan
// (picked by hand in the bag or by a quality threshold, paid in gold, one merge request), or by
// experience potions, one request each and at most one waiting at a time (a held potion repeats
// after 1 s every 0.25 s). Experience beyond the star's level cap is lost. The screen keeps the
// ids of its henchmen, not their records. A plain node that swallows touches; it posts 2005 and
// removes itself when closed.
class MercenaryLevelUpEx : public cocos2d::Node {
public:
    static constexpr int kPotions[3] = {91100, 91200, 91300};
    static constexpr int kSlotCount = 5;

    // One swallow slot: the frame node (touched), the plus shown while empty, and the quality
    // frame and icon of the picked henchman.
    struct MercenarySlot {
        cocos2d::Node* frame = nullptr;
        cocos2d::Node* plus = nullptr;
        cocos2d::Sprite* quality = nullptr;
        cocos2d::Sprite* icon = nullptr;
        void setEmpty(bool empty);
        void setMercenary(int id);
    };
    // One potion: the node tagged with its item id, its count, its grey cover and its experience.
    struct MixNode {
        cocos2d::Node* mixture = nullptr;
        cocos2d::Label* count = nullptr;
        cocos2d::Node* black = nullptr;
        cocos2d::Label* increment = nullptr;
    };

    static MercenaryLevelUpEx* create();
    ~MercenaryLevelUpEx() override;
    bool init() override;
    void onEnter() override;

    // Binds the henchman and redraws; `rebuildFigure` also builds the figure and the stars.
    void setMercenary(MercenaryInfoEx* r, bool rebuildFigure);
    void onMercenaryMenuClicked(TEvent* event = nullptr);
    void onMixtureMenuClicked(TEvent* event = nullptr);
    void onCloseClicked(TEvent* event = nullptr);
    void onLevelUpClicked(TEvent* event = nullptr);
    void onAutoAddClicked(TEvent* event = nullptr);
    void onHelpClicked(TEvent* event = nullptr);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onTouchSlot();

    MercenaryInfoEx* mercenary() const { return m_mercenary.get(); }
    // The picked henchmen the manager still holds.
    std::vector<MercenaryInfoEx*> pick() const;
    unsigned requiredExp() const { return m_requiredExp; }
    unsigned pickedExp() const { return m_pickedExp; }
    int pickedPrice() const { return m_pickedPrice; }
    bool potionReady() const { return !m_drink.locked(); }
    bool figureBuilt() const { return m_figure.entity() != nullptr; }
    GUILayer* view() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;
    const std::array<MercenarySlot, kSlotCount>& slots() const { return m_slots; }
    const std::array<MixNode, 3>& mixtures() const { return m_mixtures; }

private:
    bool initNodes();
    void setListenres();
    void releaseListeners();
    void showPick();
    void onSelectSwallows(TEvent* event);
    void onAutoAddLayerBack(TEvent* event);
    void onSwallowsAns(TEvent* event);
    void onUseMixAns(TEvent* event);
    void onTouchMixture(cocos2d::Node* potion);
    void onTouchMixtureLong(float dt);
    bool onPotionTab() const;
    void showTab(bool henchmen);

    GUILayer* m_view = nullptr;  // a child of this node
    std::array<MercenarySlot, kSlotCount> m_slots{};
    std::array<MixNode, 3> m_mixtures{};
    InterfaceFigure m_figure;
    MercenaryRef m_mercenary;
    std::vector<MercenaryRef> m_pick;
    unsigned m_requiredExp = 0;
    unsigned m_pickedExp = 0;
    int m_pickedPrice = 0;
    bool m_atCap = false;
    unsigned m_potionItem = 0;
    unsigned m_potionExp = 0;
    RequestLock m_drink;  // one potion at a time
    RequestLock m_merge;  // a merge answer is ours only while our request is out
    bool m_closing = false;
    cocos2d::Node* m_pressedPotion = nullptr;  // a child of the view while pressed
    int m_pressedSlot = -1;
    float m_plusScale = 1.0f;
    ViewEvents<MercenaryLevelUpEx> m_events;  // comes off the view when the screen goes
    TEventHandle<MercenaryLevelUpEx> m_swallows{this, &MercenaryLevelUpEx::onSelectSwallows};
    TEventHandle<MercenaryLevelUpEx> m_autoBack{this, &MercenaryLevelUpEx::onAutoAddLayerBack};
    TEventHandle<MercenaryLevelUpEx> m_mergeAnswer{this, &MercenaryLevelUpEx::onSwallowsAns};
    TEventHandle<MercenaryLevelUpEx> m_mixAnswer{this, &MercenaryLevelUpEx::onUseMixAns};
};

}  // namespace fightNS
