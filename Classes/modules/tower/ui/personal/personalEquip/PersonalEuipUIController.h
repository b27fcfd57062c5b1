#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/HeldRef.h"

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

    ~PersonalEuipUIController() override;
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
    void bind(bool on);

    HeldRef<GUILayer> m_view;  // the view whose dispatcher it listens to, kept until it stops

    cocos2d::Vec2 m_downAt;
    bool m_moved = false;
    TEventHandle<PersonalEuipUIController> m_down{this, &PersonalEuipUIController::onTouchDown};
    TEventHandle<PersonalEuipUIController> m_move{this, &PersonalEuipUIController::onTouchMove};
    TEventHandle<PersonalEuipUIController> m_end{this, &PersonalEuipUIController::onTouchEnd};
    TEventHandle<PersonalEuipUIController> m_anim{this, &PersonalEuipUIController::onEndAnim};
    TEventHandle<PersonalEuipUIController> m_close{this, &PersonalEuipUIController::onReturn};
    TEventHandle<PersonalEuipUIController> m_nothing{this, &PersonalEuipUIController::onNothing};
    TEventHandle<PersonalEuipUIController> m_noble{this, &PersonalEuipUIController::onNobilityClick};
    TEventHandle<PersonalEuipUIController> m_viewName{this, &PersonalEuipUIController::onViewNameClick};
    TEventHandle<PersonalEuipUIController> m_plus1{this, &PersonalEuipUIController::onPlus01Click};
    TEventHandle<PersonalEuipUIController> m_plus2{this, &PersonalEuipUIController::onPlus02Click};
};

}  // namespace fightNS
