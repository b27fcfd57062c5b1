#pragma once
#include <cstdint>

#include "engine/Layer.h"

class TEvent;
namespace cocos2d {
class Animate;
class ClippingNode;
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class CommonTipsWindowMediator;

// The guide's round mask over one button: the window dimmed (black, alpha 80) but for a round
// hole of half the target's width at its centre, a tapping finger there, a talk line in the talk
// box (town screen 63) beside it. A touch inside the target (edges included) reaches the button
// below, every other touch is swallowed; in a town two touches under 300 ms apart (server clock)
// offer to leave the guide (text 348). While it exists the stage script's touch lock is out of
// the scene; it comes back, and the talk box goes, with the layer. Added by a guide hook to the
// running scene at z order 20. Main thread only.
class GuideLayer : public cocos2d::Layer {
public:
    static constexpr int kHolePoints = 20;

    // Autoreleased; null when it cannot be made.
    static GuideLayer* create();
    ~GuideLayer() override;

    bool init() override;
    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;

    // rect in world coordinates, never empty. Each call with withMask adds one more mask.
    void setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger);
    // A talk of the tagTalkList row by its weights (out of 10,000); none when the draw falls
    // past them.
    void setContentText(int talkId, int dx, int dy);
    void PlayAni();
    void checkExitGuide();
    void onCancelClick(TEvent* event);
    void onConfirmClick(TEvent* event);

    const cocos2d::Rect& getObRect() const { return m_rect; }
    const cocos2d::Vec2& getCentre() const { return m_centre; }
    cocos2d::ClippingNode* getClip() const { return m_clip; }
    cocos2d::Sprite* getFinger() const { return m_finger; }
    CommonTipsWindowMediator* getExitDialog() const { return m_exitDialog; }
    // The hole's outline of the last mask, around (0, 0).
    static const cocos2d::Vec2* getHolePoints() { return s_hole; }

private:
    void closeExitDialog();

    cocos2d::Rect m_rect;
    cocos2d::Vec2 m_centre;
    cocos2d::ClippingNode* m_clip = nullptr;
    cocos2d::Sprite* m_finger = nullptr;
    cocos2d::Animate* m_fingerAction = nullptr;
    uint64_t m_lastTouchTime = 0;
    CommonTipsWindowMediator* m_exitDialog = nullptr;
    cocos2d::Node* m_lockParent = nullptr;

    static cocos2d::Vec2 s_hole[kHolePoints];
};

class GuideRectLayer;

// Tells the stage script the highlighted button was pressed: local 918 to its first listener
// only, when neither overlay is left.
void g_sendTheGuideFinishMsg(GuideLayer* guideLayer, GuideRectLayer* guideRectLayer);

}  // namespace fightNS
