#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"

class TEvent;
namespace cocos2d {
class Touch;
}

namespace fightNS {

// The joystick's input: touches of the interface that carries it arrive as local messages
// 301, 302 and 303 (their data the view's multi-touch record). The first touch inside the
// 420 x 420 area at the visible origin grabs it (posting 639, which stops automatic
// fighting); dragging puts the knob up to 65 points out towards the finger and feeds the
// player's input one of eight directions whenever the direction changes; releasing the
// grabbing touch returns the knob and sends 8 (none). Nothing happens while the knob's
// parent is hidden.
class VirtualControlControler : public CControler {
public:
    static constexpr float kAreaSize = 420;
    static constexpr int kRadius = 65;

    VirtualControlControler();
    ~VirtualControlControler() override;

    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchInRect(cocos2d::Touch* touch);
    void setTouchPoint(cocos2d::Touch* touch);
    // Releases a grabbed joystick; the stage scripts call it when the interface goes.
    void stopMove();
    // Direction of an angle in radians (already negated by the caller), by the rough degree
    // value angle * 57.
    static int moveByAngle(float angle);

    bool isTouching() const { return m_isTouching; }
    int lastDir() const { return m_lastDir; }
    const cocos2d::Rect& area() const { return m_rect; }

private:
    bool handlesTouches();

    cocos2d::Rect m_rect;
    cocos2d::Vec2 m_center;
    bool m_isTouching = false;
    cocos2d::Touch* m_touch = nullptr;
    int m_radius = kRadius;
    int m_lastDir = -1;
    TEventHandle<VirtualControlControler> m_downHandle{this, &VirtualControlControler::onTouchDown};
    TEventHandle<VirtualControlControler> m_moveHandle{this, &VirtualControlControler::onTouchMove};
    TEventHandle<VirtualControlControler> m_endHandle{this, &VirtualControlControler::onTouchEnd};
};

}  // namespace fightNS
