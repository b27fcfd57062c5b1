#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class EnterFrameCallSystem;
class TEvent;

namespace cocos2d {
class Touch;
}

namespace fightNS {

class LuckyNumMediator;

// The lucky-value window's countdown, a float of seconds run down per frame: at 0 the value
// reads "0", 350 is posted and a full day starts. Touches arm on the close box (130 x 45
// points) or outside the 600 x 360 panel and close on a release that hits either.
class LuckyNumController : public CControler {
public:
    ~LuckyNumController() override;
    void initModle() override;
    void inited() override;

    LuckyNumMediator* getMediator() const;
    void initTime();
    void playEnterFrame(float dt);
    void convertCoolDownTime(int seconds);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    // Releases the screen: nothing of it may be touched afterwards.
    void close();

    float getCountDown() const { return m_countDown; }

private:
    bool inCloseBox(cocos2d::Touch* touch) const;
    bool outsidePanel(cocos2d::Touch* touch) const;
    void bind(bool on);

    EnterFrameCallSystem* m_call = nullptr;
    float m_countDown = 0;
    bool m_armed = false;
    bool m_bound = false;
    TEventHandle<LuckyNumController> m_down{this, &LuckyNumController::onTouchDown};
    TEventHandle<LuckyNumController> m_up{this, &LuckyNumController::onTouchEnd};
};

}  // namespace fightNS
