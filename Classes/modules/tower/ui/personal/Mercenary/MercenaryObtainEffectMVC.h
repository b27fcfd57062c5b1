#pragma once
#include "comm/TEventHandle.h"
#include "game/MercenaryManager.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// The delayed closes' accumulator, shared by every reveal; tests set it back to 0.
extern float s_totalTime;

// Reads "MC_Delay" (3.0 s without it) and keeps the paused per-frame call of the delayed close,
// which releases the screen once the summed frame times reach the delay.
class MercenaryObtainEffectModel : public CModle {
public:
    ~MercenaryObtainEffectModel() override;
    void inited() override;
    void startDelayedClose();
    float delay() const { return m_delay; }
    bool closing() const { return m_running; }

private:
    void onFrame(float dt);

    float m_delay = 3.0f;
    bool m_running = false;
};

// Hears 1221 (reveal the henchman of the attached record), the end of the timeline and the
// touch that closes the reveal. Keeps the figure.
class MercenaryObtainEffectControllor : public CControler {
public:
    ~MercenaryObtainEffectControllor() override;
    void initModle() override;
    void inited() override;
    MercenaryObtainEffectModel* getModel() const { return static_cast<MercenaryObtainEffectModel*>(m_modle); }
    void onEnter(TEvent* event);
    void onEnterAnimDone(TEvent* event = nullptr);
    void onTouchEnd(TEvent* event = nullptr);
    const _ObtainEffectMsg& shown() const { return m_msg; }
    InterfaceFigure& figure() { return m_figure; }

private:
    void closeByPlayer();

    _ObtainEffectMsg m_msg;  // a copy: the sender's record lives only during its post
    InterfaceFigure m_figure;
    // The blocker this reveal put up: released before its close (a scene switch), the reveal
    // takes it down itself, or no later screen could block touches again.
    bool m_blocking = false;
    TEventHandle<MercenaryObtainEffectControllor> m_reveal{this, &MercenaryObtainEffectControllor::onEnter};
    ViewEvents<MercenaryObtainEffectControllor> m_events;
};

// Town screen 89: a full-screen reveal of a henchman just obtained, its figure with shadow, wing
// and costume, its name in its quality colour and the layout's timeline, touches blocked
// elsewhere while it shows. A touch or the timeline's end closes it and posts 349; during a newbie
// script it closes by itself after "MC_Delay" seconds, without 349.
class MercenaryObtainEffectMediator : public LayoutMediator {
public:
    MercenaryObtainEffectMediator();
    void inited() override;
    void initContorler() override;
    // Shown while its layer shows, hung on a parent or not.
    bool isVisiable() override;
    void setVisible(bool visible);

    MercenaryObtainEffectControllor* controller() const { return static_cast<MercenaryObtainEffectControllor*>(m_controller); }
};

}  // namespace fightNS
