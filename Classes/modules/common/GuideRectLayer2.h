#pragma once
#include "engine/Layer.h"

class EnterFrameCallSystem;
namespace cocos2d {
class Animate;
class ClippingNode;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// The battle stage script's rectangular highlight: the same dimmed window with a hole, finger
// and talk as GuideRectLayer, plus a red frame around the target that blinks every 0.1 s while
// the finger is shown. It takes no touches at all. Each layer keeps its own frames and blink
// time, so two layers never drive each other. Main thread only.
class GuideRectLayer_v2 : public cocos2d::Layer {
public:
    static GuideRectLayer_v2* create();
    // Releases its per-frame callback and the talk dialog (town screen 63).
    ~GuideRectLayer_v2() override;

    bool init() override;
    void setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger);
    void setContentText(int talkId, int dx, int dy);
    void PlayAni();
    // Frames the rectangle whose origin is the target's centre and whose size is the target's.
    void showRedFrame(const cocos2d::Rect& rect);
    void runRedFrameAni(float dt);
    void onEnterFrameUpdate(float dt);

    cocos2d::Sprite* getFinger() const { return m_finger; }
    cocos2d::Node* getRedFrame1() const { return redFrameSprite1; }
    cocos2d::Node* getRedFrame2() const { return redFrameSprite2; }

private:
    cocos2d::Rect m_rect;
    cocos2d::ClippingNode* m_mask = nullptr;
    cocos2d::Sprite* m_finger = nullptr;
    cocos2d::Animate* m_fingerAni = nullptr;
    cocos2d::Vec2 m_centre;
    EnterFrameCallSystem* m_call = nullptr;
    cocos2d::Node* redFrameSprite1 = nullptr;
    cocos2d::Node* redFrameSprite2 = nullptr;
    float redFrameTime = 0;
};

}  // namespace fightNS
