#pragma once
#include <initializer_list>

#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/personal/wing/WingScreens.h"

class TEvent;

namespace fightNS {

// The controller part the star-up and evolution screens share: touches go to the screen, the
// three tabs switch to the other wing screens, and the purse and help buttons open their side
// screens. `Derived` is the controller, `Screen` its mediator (with touchBegan, touchEnded,
// setvisible and kTownScreen).
template <class Derived, class Screen>
class WingScreenController : public CControler {
public:
    Screen* getMediator() const { return static_cast<Screen*>(m_mediator); }

    void onTouchDown(TEvent* event) {
        cocos2d::Vec2 at;
        if (touchLocation(event, at)) getMediator()->touchBegan(at);
    }
    void onTouchEnd(TEvent* event) {
        cocos2d::Vec2 at;
        if (touchLocation(event, at)) getMediator()->touchEnded(at);  // may end this controller
    }
    void onWingClick(TEvent*) { switchTo(kWingListScreen); }
    void onWingStrengthen(TEvent*) { switchTo(kWingStarUpScreen); }
    void onWingEvolution(TEvent*) { switchTo(kWingEvolutionScreen); }
    void onPlus01Click(TEvent*) { openWingVip(getTarget()); }
    void onPlus02Click(TEvent*) { openWingExchange(getTarget()); }
    void onQuesClick(TEvent*) { openWingHelp(getTarget()); }

protected:
    using Selector = typename ViewEvents<Derived>::Selector;

    // Makes the view modal and binds the shared touches and buttons, then the screen's own.
    void bindWingView(std::initializer_list<Selector> own) {
        using C = Derived;
        GUILayer* view = getMediator()->getView();
        auto* self = static_cast<Derived*>(this);
        m_events.bindModal(view, self, &C::onTouchDown, &C::onTouchEnd,
                           {{"onWingClick", &C::onWingClick}, {"onWingStrengthen", &C::onWingStrengthen},
                            {"onWingEvolution", &C::onWingEvolution}, {"onPlus01Click", &C::onPlus01Click},
                            {"onPlus02Click", &C::onPlus02Click}, {"onQuesClick", &C::onQuesClick}});
        for (const Selector& s : own) m_events.on(view, s.name, self, s.handler);
    }

    ViewEvents<Derived> m_events;

private:
    // Another wing screen opens in this one's place; this screen's own tab does nothing.
    void switchTo(unsigned int screen) {
        if (screen == Screen::kTownScreen) return;
        showWingScreen(screen, getTarget());
        getMediator()->setvisible(false);
    }
};

}  // namespace fightNS
