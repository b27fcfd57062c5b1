#pragma once
#include <functional>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

struct _MercenaryInfo;
class ChoseMercenaryNode;

class ChoseMercenaryModel : public CModle {};

// Fills the grid on 367; picks, closes on the close button or a touch begun and ended outside
// the panel.
class ChoseMercenaryControllor : public CControler {
public:
    ~ChoseMercenaryControllor() override;
    void initModle() override;
    void inited() override;
    void onFill(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

private:
    class ChoseMercenaryMediator* screen() const;
    ChoseMercenaryNode* cardAt(cocos2d::Touch* touch) const;

    bool m_outside = false;
    bool m_cardPressed = false;
    TEventHandle<ChoseMercenaryControllor> m_fill{this, &ChoseMercenaryControllor::onFill};
    ViewEvents<ChoseMercenaryControllor> m_events;
};

// Town screen 150: a modal grid of the player's older henchmen from which a caller lets the
// player pick one. The caller registers it, shows it, hands over the ids to show as chosen,
// resting or away (and optionally an order), then posts 367. A pick posts 1543 with a pointer to
// the id (valid during the dispatch) and closes the picker; closing releases it.
class ChoseMercenaryMediator : public LayoutMediator {
public:
    using SortFunc = std::function<bool(const _MercenaryInfo*, const _MercenaryInfo*)>;

    ChoseMercenaryMediator();
    void inited() override;
    // Shown while the view and every node above it are visible.
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);

    void setAlreadySelected(std::vector<int>& ids) { m_selected = ids; }
    void setAlreadyHijacked(std::vector<int>& ids) { m_hijacked = ids; }
    void setAlreadyZhuizhai(std::vector<int>& ids) { m_away = ids; }
    // An empty function keeps the manager's order.
    void setSortFunc(SortFunc sort) { m_sort = std::move(sort); }
    void setDefaultSortFunc();
    void bindData();
    // Ignores a card that is chosen, resting or away.
    void pick(ChoseMercenaryNode* card);

    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }
    const std::vector<ChoseMercenaryNode*>& cards() const { return m_cards; }
    size_t shownCards() const { return m_shown; }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_holder = nullptr;
    std::vector<ChoseMercenaryNode*> m_cards;  // children of the holder
    size_t m_shown = 0;
    std::vector<int> m_selected, m_hijacked, m_away;
    SortFunc m_sort;
};

}  // namespace fightNS
