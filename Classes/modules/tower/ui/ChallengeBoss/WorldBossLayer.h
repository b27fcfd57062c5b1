#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/HeldRef.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace cocos2d {
struct Color4B;
class Node;
}  // namespace cocos2d

namespace fightNS {

class WorldBossUIMediator;

// One world boss of the world boss screen's table: figure, name (red below the required level),
// level, start time and reward kind; its look button opens the damage ranking (176), its enter
// button leads to the waiting city up to 300 s before the start (13) or into the fight (597).
// While the player's last leave is under 60 s ago the enter button waits with a countdown.
class WorldBossLayerMediator {
public:
    static constexpr int kRankScreen = 176;

    explicit WorldBossLayerMediator(WorldBossUIMediator* screen) : m_screen(screen) {}
    virtual ~WorldBossLayerMediator();
    WorldBossLayerMediator(const WorldBossLayerMediator&) = delete;
    WorldBossLayerMediator& operator=(const WorldBossLayerMediator&) = delete;

    // The index-th world boss row into `cell`; false (logged) without the row or the layout's
    // countdown and figure nodes.
    bool inited(void* cell, int index);
    int getBossId() const { return m_bossId; }
    int getLeaveTime() const { return m_leaveTime; }
    void setLeaveTime(int leaveTime) { m_leaveTime = leaveTime; }
    // "time1" in `color`, "effect" shown.
    void setTimeNodeColor(const cocos2d::Color4B& color);

    void onLook1Click(TEvent* event);
    void onEnter1Click(TEvent* event);
    void onFrame(TEvent* event);

    GUILayer* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;

private:
    WorldBossUIMediator* m_screen;
    HeldRef<GUILayer> m_view;
    int32_t m_bossId = 0;
    int32_t m_leaveTime = 0;
    bool m_listening = false;
    InterfaceFigure m_figure;
    ViewEvents<WorldBossLayerMediator> m_events;
    TEventHandle<WorldBossLayerMediator> m_frame{this, &WorldBossLayerMediator::onFrame};
};

}  // namespace fightNS
