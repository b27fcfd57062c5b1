#pragma once
#include "engine/Types.h"
#include "inc/CControler.h"
#include "modules/common/ViewEvents.h"

class GUILayer;

class TEvent;

namespace fightNS {

class PersonalEuipUIMediator;

// The character panel's input: its touches (the twelve cells, the bag's cells of the tab shown,
// the close area reaching 150 points right of and above "close"; a touch that moved more than
// 10 points fires nothing), its layout's buttons and the end of its page-switch timeline.
class PersonalEuipUIController : public CControler {
public:
    static constexpr float kMoveSlop = 10;
    static constexpr float kCloseReach = 150;

    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onEndAnim(TEvent* event);
    void onReturn(TEvent* event);
    void onNothing(TEvent*) {}
    void onNobilityClick(TEvent* event);
    void onViewNameClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);

private:
    PersonalEuipUIMediator* panel() const;

    ViewEvents<PersonalEuipUIController> m_events;

    cocos2d::Vec2 m_downAt;
    bool m_moved = false;
};

}  // namespace fightNS
