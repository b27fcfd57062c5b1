#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CMediator.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// The lost boss fight (battle screen 50). Lost by death: relive now for diamonds (88, type 2)
// or wait out the countdown of formula row 38 for the free relive (autorelive 1); lost on time:
// only leaving (599). A granted relive (89 with 0) revives the player and closes the screen.
// Main thread only.
class WorldBossFailUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 50;
    static constexpr int kReliveRequest = 88, kReliveAnswer = 89, kLeave = 599;
    static constexpr int kReliveRow = 38;

    WorldBossFailUIMediator();
    ~WorldBossFailUIMediator() override;
    // Before registerTarget: true when the fight's time ran out.
    void setCannotRelive(bool cannot) { m_cannotRelive = cannot; }
    bool cannotRelive() const { return m_cannotRelive; }
    void inited() override;
    // Leaves the fight.
    void onCloseHandler();

    void onCancelClick(TEvent* event);
    void onReliveClick(TEvent* event);
    void onReliveAnswer(TEvent* event);
    void onFrame(TEvent* event);

    uint64_t deadline() const { return m_deadline; }
    int price() const { return m_price; }

private:
    void listen(bool on);

    cocos2d::Node* m_ones = nullptr;  // the view's
    cocos2d::Node* m_tens = nullptr;
    uint64_t m_deadline = 0;
    int m_price = 0;
    bool m_cannotRelive = false;
    bool m_listening = false;
    bool m_ticking = false;
    RequestLock m_reliveOut;  // a relive, paid or free, goes once until its answer
    ViewEvents<WorldBossFailUIMediator> m_events;
    TEventHandle<WorldBossFailUIMediator> m_relive{this, &WorldBossFailUIMediator::onReliveAnswer};
    TEventHandle<WorldBossFailUIMediator> m_frame{this, &WorldBossFailUIMediator::onFrame};
};

}  // namespace fightNS
