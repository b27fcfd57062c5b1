/*
 * Limits touches to one highlighted rectangle while a guide step is shown, and offers a way out of
 * the guide. setObRect comes first, since it sets the centre that the finger and the talk box are
 * placed by and the rectangle that onTouchBegan tests. The exit dialog is owned through
 * m_exitDialog and closed by either button or by the destructor.
 */
#include "modules/newbie/GuideLayer.h"

#include <cmath>

#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Created.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned int kTalkScreen = 63;
constexpr int kExitText = 348;
constexpr uint64_t kDoubleTouchMs = 300;
// A full turn divided by the 20 hole points, so the outline closes on itself.
constexpr float kHoleStep = 0.31415927f;

}  // namespace

// One array shared by all layers; each masked setObRect overwrites it.
cocos2d::Vec2 GuideLayer::s_hole[GuideLayer::kHolePoints];

GuideLayer* GuideLayer::create() { return createInited<GuideLayer>(); }

bool GuideLayer::init() {
    if (!cocos2d::Layer::init() || isTouchEnabled()) return false;
    setTouchMode(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

GuideLayer::~GuideLayer() {
    closeExitDialog();
    TowerMediatorManager::getInstance()->releaseMediator(kTalkScreen);
    giveGuideLockBack(m_lockParent);
}

void GuideLayer::setObRect(const cocos2d::Rect& rect, bool withMask, bool withFinger) {
    m_lastTouchTime = 0;
    // An empty target would leave no place to touch, so the call stops before the mask, the finger
    // or the lock is changed.
    if (rect.size.width == 0 || rect.size.height == 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "GuideLayer: assertion rect.size.width != 0 && rect.size.height != 0");
        return;
    }
    m_centre = cocos2d::Vec2(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
    if (withMask) {
        // A round hole whatever the button's height.
        const float r = rect.size.width * 0.5f;
        // A target 80 wide gives radius 40: point 0 is (40, 0) and point 5, a quarter turn on, is
        // about (0, 40). The points are relative to the centre, which is passed separately.
        for (int i = 0; i < kHolePoints; ++i) {
            const float angle = static_cast<float>(i) * kHoleStep;
            s_hole[i] = cocos2d::Vec2(r * std::cos(angle), r * std::sin(angle));
        }
        m_clip = addGuideHole(this, s_hole, kHolePoints, m_centre);
    }
    m_rect = rect;
    if (withFinger) PlayAni();
    takeGuideLock(m_lockParent);
}

void GuideLayer::PlayAni() { m_finger = addGuideFinger(this, m_centre, &m_fingerAction); }

void GuideLayer::setContentText(int talkId, int dx, int dy) {
    if (!GameConfigData::getInstance()->m_TalkList.getDataById(talkId)) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "GuideLayer: assertion talkData (talk %d)", talkId);
        return;
    }
    showGuideTalk(this, talkId, m_centre, dx, dy);
}

bool GuideLayer::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    // This test comes before the rectangle test, so in a town a quick second touch is swallowed
    // even on the button. Touches at 1000 and 1299 open the dialog, while 1000 and 1300 do not.
    // Clearing the time makes a third touch start a new pair.
    if (GameServerData::getInstance()->inTown && now - m_lastTouchTime < kDoubleTouchMs) {
        m_lastTouchTime = 0;
        checkExitGuide();
        return true;
    }
    m_lastTouchTime = now;
    // Returning true claims the touch and swallows it; false lets it through to the button below.
    return !m_rect.containsPoint(touch->getLocation());
}

void GuideLayer::checkExitGuide() {
    // One dialog at a time: further double touches do nothing while it is open.
    if (m_exitDialog) return;
    const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(kExitText);
    if (!text) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "GuideLayer: assertion tc (text %d)", kExitText);
        return;
    }
    m_exitDialog = new CommonTipsWindowMediator();
    m_exitDialog->registerTarget(this);
    TEventHandle<GuideLayer> cancel(this, &GuideLayer::onCancelClick);
    TEventHandle<GuideLayer> confirm(this, &GuideLayer::onConfirmClick);
    m_exitDialog->bindData("ui/PromptInterface/GUILayer1.ccbi", nullptr, nullptr, "desc", text->text, "onCancelClick",
                           &cancel, "onCertainClick", &confirm);
    m_exitDialog->changeBtnLabel("node", "sure");
}

void GuideLayer::closeExitDialog() {
    CommonTipsWindowMediator* dialog = m_exitDialog;
    // The member is cleared before dispose, so nothing called during it can find the old dialog
    // and dispose of it twice.
    m_exitDialog = nullptr;
    if (dialog) dialog->dispose();
}

void GuideLayer::onCancelClick(TEvent*) { closeExitDialog(); }

void GuideLayer::onConfirmClick(TEvent*) {
    closeExitDialog();
    NewBieManager::getInstance()->exitCurGuide();
}

void g_sendTheGuideFinishMsg(GuideLayer* guideLayer, GuideRectLayer* guideRectLayer) {
    if (!guideLayer && !guideRectLayer) TMessage::getInstance()->sendMsg(918, nullptr, true);
}

}  // namespace fightNS
