#pragma once
#include <array>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The PK match's sign-up (town 157): the player's own figure three times and a sign-up that
// asks for the match's raid (2601). Only the start of the raid this screen asked for leaves
// the city, with the player's scene already the match's map.
class PkMatchLoginUiController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onBaomingClick(TEvent* event);
    void onCloseClick(TEvent* event);

private:
    void onTouch(TEvent*) {}
    ViewEvents<PkMatchLoginUiController> m_events;
};

class PkMatchLoginUiModle : public CModle {
public:
    static constexpr unsigned kMatchRaid = 2601;

    ~PkMatchLoginUiModle() override;
    void inited() override;
    void sendCreateRaid(unsigned int raid);
    bool signedUp() const { return m_raid != 0; }

private:
    void onRaidStartNotify(TEvent* event);
    void onAnswerCreateRaid(TEvent* event);

    // Refused, or lost at a drop: the sign-up is undone.
    void giveBack();
    RequestLock m_createOut;  // the sign-up costs a try: one creation out until its answer
    unsigned int m_raid = 0;
    unsigned int m_sceneBefore = 0;  // the player's scene before the sign-up, back on a refusal
    TEventHandle<PkMatchLoginUiModle> m_started{this, &PkMatchLoginUiModle::onRaidStartNotify};
    TEventHandle<PkMatchLoginUiModle> m_created{this, &PkMatchLoginUiModle::onAnswerCreateRaid};
};

class PkMatchLoginUiMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 157;
    static constexpr int kFigures = 3;

    PkMatchLoginUiMediator();
    ~PkMatchLoginUiMediator() override;
    void inited() override;
    void initContorler() override;
    // Builds the three figures of the player's own role; none without its avatar row.
    void iniPlyaerEntity();

    Entity* figure(int i) const { return i >= 0 && i < kFigures ? m_figures[static_cast<size_t>(i)].entity() : nullptr; }

private:
    std::array<InterfaceFigure, kFigures> m_figures;
};

}  // namespace fightNS
