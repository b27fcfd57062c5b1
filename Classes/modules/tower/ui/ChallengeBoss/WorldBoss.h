#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "inc/CMediator.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/ChallengeBoss/BossInfo.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace cocos2d {
struct Color4B;
class Node;
}  // namespace cocos2d

namespace fightNS {

class WorldBossLayerMediator;

// The world bosses side by side, one table column per row of the world boss table (280 x 420),
// with the purse and its top-ups, help and tabs to the summoned bosses (168) and to a kind not
// yet open. The info answer (601 -> 602, type 1) lights the bosses open now and gives each its
// last leave; entering a boss (598) leaves the city for the fight. Main thread only.
class WorldBossUIMediator : public LayoutMediator,
                            public cocos2d::extension::TableViewDelegate,
                            public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 167;
    static constexpr unsigned kSummonedScreen = 168;
    static constexpr int kInfoRequest = 601, kInfoAnswer = 602, kCreateRequest = 597, kCreateAnswer = 598;

    WorldBossUIMediator();
    ~WorldBossUIMediator() override;
    // Opened by a town opener's registerTarget: builds into the target.
    void inited() override;
    void inited(void* parent);
    void onCloseHandler();

    int getLeaveTime(int bossId) const;
    void setLayerTimeTextColor(int bossId, const cocos2d::Color4B& color);
    const std::vector<boss_info>& getBossList() const { return m_bosses; }
    // The entry a table cell shows, or null.
    WorldBossLayerMediator* entryAt(ssize_t index) const;
    // The fight asked for by any column (597): one out until its answer or its report after a
    // drop, so a second enter sends nothing.
    bool entering() const { return m_createOut.locked(); }
    void sendCreate(int bossId);

    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}

    void onInfoAnswer(TEvent* event);
    void onCreateAnswer(TEvent* event);
    void onSummonedTab(TEvent* event);
    void onThirdTab(TEvent* event);
    void onHelp(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onPurse(TEvent* event);

    cocos2d::Node* getParentNode() const { return m_parent; }
    cocos2d::extension::TableView* getTable() const { return m_table; }

private:
    void listen(bool on);

    HeldRef<cocos2d::Node> m_parent;
    cocos2d::extension::TableView* m_table = nullptr;  // the view's
    std::vector<boss_info> m_bosses;
    std::map<cocos2d::extension::TableViewCell*, WorldBossLayerMediator*> m_entries;
    bool m_listening = false;
    BossScreenClose m_closing;
    RequestLock m_createOut;
    ViewEvents<WorldBossUIMediator> m_events;
    TEventHandle<WorldBossUIMediator> m_info{this, &WorldBossUIMediator::onInfoAnswer};
    TEventHandle<WorldBossUIMediator> m_create{this, &WorldBossUIMediator::onCreateAnswer};
    TEventHandle<WorldBossUIMediator> m_purse{this, &WorldBossUIMediator::onPurse};
};

}  // namespace fightNS
