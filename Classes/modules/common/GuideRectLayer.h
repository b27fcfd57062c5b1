#pragma once
#include <cstdint>

#include "engine/Layer.h"

class TEvent;
namespace cocos2d {
class Animate;
class ClippingNode;
class Node;
class Sprite;
class Touch;
class Event;
}  // namespace cocos2d

namespace fightNS {

class CommonTipsWindowMediator;

// The guide's rectangular highlight over one control: the window dimmed (black, alpha 80)
// but for a hole over the target, a tapping finger at its centre, a talk line in the guide's
// talk dialog (town screen 63) beside it. Every touch outside the hole is swallowed, one
// inside passes to the control below; two touches less than 300 ms apart (server clock) offer
// to leave the guide (text 348). While it is up, the stage script's touch lock is taken away,
// and it is put back when the layer goes, with the talk dialog. Added by its owner to the
// running scene at z order 20; one setObRect per layer. Main thread only.
class GuideRectLayer : public cocos2d::Layer {
public:
    // Autoreleased; null when it cannot be made.
    static GuideRectLayer* create();
    ~GuideRectLayer() override;

    bool init() override;
    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;

    // rect in world coordinates.
    void setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger);
    // A talk of the tagTalkList row by its weights (out of 10,000); no talk and no dialog
    // when the draw falls past them. The row must exist.
    void setContentText(int talkId, int dx, int dy);
    void PlayAni();
    void checkExitGuide();
    void onCancelClick(TEvent* event);
    void onConfirmClick(TEvent* event);

    const cocos2d::Rect& getObRect() const { return m_rect; }
    cocos2d::Sprite* getFinger() const { return m_finger; }
    CommonTipsWindowMediator* getExitDialog() const { return m_exitDialog; }

private:
    void closeExitDialog();

    cocos2d::Rect m_rect;
    cocos2d::ClippingNode* m_mask = nullptr;
    cocos2d::Sprite* m_finger = nullptr;
    cocos2d::Animate* m_fingerAni = nullptr;
    uint64_t m_lastTouch = 0;
    CommonTipsWindowMediator* m_exitDialog = nullptr;
    cocos2d::Vec2 m_centre;
    cocos2d::Node* m_lockParent = nullptr;
};

// Shared by both rectangle layers: the inverted clip that dims the window but for rect, and
// the tapping finger (eight frames "dj_02.png" to "dj_09.png", 0.1 s each, 1,000 loops, back
// to the first frame at the end) at `centre`.
cocos2d::ClippingNode* addGuideMask(cocos2d::Layer* layer, const cocos2d::Rect& rect);
// The same inverted clip with a convex hole of `count` points around `at`.
cocos2d::ClippingNode* addGuideHole(cocos2d::Layer* layer, const cocos2d::Vec2* points, int count,
                                    const cocos2d::Vec2& at);
// Takes the stage script's touch lock out of the scene so that touches reach the hole, keeping
// where it was in `lockParent`; nothing when another mask holds it already (it has no parent).
void takeGuideLock(cocos2d::Node*& lockParent);
// Puts the lock back where takeGuideLock found it.
void giveGuideLockBack(cocos2d::Node*& lockParent);
cocos2d::Sprite* addGuideFinger(cocos2d::Layer* layer, const cocos2d::Vec2& centre, cocos2d::Animate** animate);
// Picks the talk of a row and shows it in town screen 63, made with `layer` as its view's
// target when absent, placed at centre + (dx, dy) truncated.
void showGuideTalk(cocos2d::Layer* layer, int talkId, const cocos2d::Vec2& centre, int dx, int dy);

}  // namespace fightNS
