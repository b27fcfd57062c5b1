#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/common/PlainLayerMediator.h"

class TEvent;

namespace fightNS {

// Hears the stage start (77) and goes to the battle scene; 52 is heard and left alone.
class CCBTestUIModle : public CModle {
public:
    static constexpr int kIgnored = 52;
    static constexpr int kRaidStart = 77;

    ~CCBTestUIModle() override;
    void inited() override;
    void onIgnored(TEvent*) {}
    void onRaidStart(TEvent* event);

private:
    TEventHandle<CCBTestUIModle> m_ignoredHandle{this, &CCBTestUIModle::onIgnored};
    TEventHandle<CCBTestUIModle> m_startHandle{this, &CCBTestUIModle::onRaidStart};
};

// Binds nothing: the layout is only looked at.
class CCBTestUIController : public CControler {
public:
    void initModle() override { m_modle = new CCBTestUIModle(); }
};

// Test screen 0: one layout alone in the layout test scene.
class CCBTestUIMediator : public PlainLayerMediator {
public:
    static constexpr const char* kLayout = "ui/CopySweep/Finish.ccbi";
    void inited() override;
    void initContorler() override { m_controller = new CCBTestUIController(); }
};

}  // namespace fightNS
