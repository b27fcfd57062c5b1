#pragma once
#include <deque>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "modules/tower/ui/gangUI/GangListItemNode.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class ActionInterval;
class Label;
class MenuItem;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// The entry screen's list tab: the hub's guild list ten rows a page, an optional filter that
// hides the guilds the player cannot join (without pulling rows in from the next page), page
// buttons and a join button per row. Each redraw slides the visible rows up one after another;
// presses of the page buttons wait until that ends, and a list that arrives meanwhile is drawn
// when it ends. The ten rows exist once and are rebound on every redraw.
class GangListLayer : public cocos2d::Node {
public:
    static constexpr int kEmptyLabelTag = 50;
    static constexpr int kRows = 10;
    static constexpr float kSlideSeconds = 0.15f;

    static GangListLayer* create();
    ~GangListLayer() override;
    bool init() override;

    void setFromMainUI(bool fromMainUI) { m_fromMainUI = fromMainUI; }
    void setPage(int page) { m_page = page; }
    int getPage() const { return m_page; }
    void reset() { m_page = 1; }
    void sendGetGangList();
    void sendJoinGang(uint32_t id);

    void RefreshGangList(TEvent* event = nullptr);
    void onPrevHandler(TEvent* event);
    void onNextHandler(TEvent* event);
    void onFilterOpenHandler(TEvent* event);
    void onFilterCloseHandler(TEvent* event);
    void onJoinClick(TEvent* event);
    void onJoinApplySendSuccess(TEvent* event);
    void onJoinApplyCooldown(TEvent* event);
    void update(float dt) override;

    bool isIdle() const { return m_idle; }
    const GangListItemNode& row(int slot) const { return m_rows[static_cast<size_t>(slot)]; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_sv; }
    cocos2d::Node* getContent() const { return m_svRoot; }
    GUILayer* getView() const { return m_view; }

private:
    struct Slide {
        cocos2d::Node* row;
        cocos2d::ActionInterval* move;  // held until it has run
        bool started;
    };
    // The tab, its holder and the screen above it are all on screen.
    bool onScreen() const;
    void startSlideIn(float rowHeight);
    void dropSlides();

    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::extension::ScrollView* m_sv = nullptr;
    cocos2d::Node* m_svRoot = nullptr;
    cocos2d::MenuItem* m_openBtn = nullptr;
    cocos2d::MenuItem* m_shutBtn = nullptr;
    cocos2d::Label* m_pages = nullptr;
    int m_page = 1;
    std::vector<GangListItemNode> m_rows;
    std::deque<Slide> m_slides;
    int m_pendingJoin = -1;  // row slot of the join sent, -1 for none
    bool m_idle = true;
    bool m_redrawWhenIdle = false;
    bool m_fromMainUI = false;
    std::vector<TEventHandle<GangListLayer>> m_selectors;
    TEventHandle<GangListLayer> m_listReady{this, &GangListLayer::RefreshGangList};
    TEventHandle<GangListLayer> m_joinSent{this, &GangListLayer::onJoinApplySendSuccess};
    TEventHandle<GangListLayer> m_cooldown{this, &GangListLayer::onJoinApplyCooldown};
};

// The shared join-success step of the list and the search: a free guild asks for the current
// guild and releases the entry screen (whose answer opens the guild's main screen); another hides
// the row's buttons, says the application went out (221) and notes it in the hub.
void gangJoinSent(GangListItemNode& row);

}  // namespace fightNS
