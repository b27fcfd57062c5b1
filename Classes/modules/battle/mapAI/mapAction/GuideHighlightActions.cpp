/*
 * Puts highlights on buttons for the player to press, and a red frame that stays after its step
 * has ended. The waiting steps read their parameters into m_guide in onEnter, call startWaiting,
 * and then offer m_guide to a screen's hook frame by frame until it counts as shown. From then on
 * they idle until a message handler ends them. The red frame steps share the global layer pointer
 * instead, and stopShowRedFrameGuide is the one place that gives it back.
 */
#include "modules/battle/mapAI/mapAction/GuideHighlightActions.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "inc/ActionBNode.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/GuideRectLayer2.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"

namespace fightNS {

GuideRectLayer_v2* layer = nullptr;

namespace {
constexpr unsigned int kBag = 4;
const char* const kLogTag = "cocos2d-x debug info";

// Does nothing for an action without an owner node or a node without a frame call, so callers need
// no check of their own.
void setForceRun(BehaviorAction& action, bool on) {
    if (ActionBNode* node = action.getOwner())
        if (EnterFrameCallSystem* call = node->getCall()) call->setForceRun(on);
}

// The rectangle's parameters, shared by the rectangle highlight and the red frame.
void readRectangle(const BehaviorAction& a, const char* name, GuiPareStruct& g) {
    // Clears what an earlier run of the same step left behind, so that fields not read here, such
    // as radius and itemId, go back to their defaults.
    g = GuiPareStruct();
    g.circle = false;
    g.textId = needInt(a, name, "textId");
    g.width = static_cast<float>(needInt(a, name, "width"));
    g.height = static_cast<float>(needInt(a, name, "height"));
    g.textPos = cocos2d::Vec2(static_cast<float>(needInt(a, name, "textPosX")), static_cast<float>(needInt(a, name, "textPosY")));
    g.showFinger = needInt(a, name, "showFinger") != 0;
    g.showGray = needInt(a, name, "showGray") != 0;
    g.offset = cocos2d::Vec2(static_cast<float>(needInt(a, name, "offsetX")), static_cast<float>(needInt(a, name, "offsetY")));
}
}  // namespace

// Waiting for the press

void GuideHighlightWait::startWaiting() {
    m_shown = false;
    m_lockParent = nullptr;
    // A step entered again without an exit in between keeps its subscription; subscribing twice
    // would leave one behind, as stopListening removes each handler once.
    if (!m_listening) {
        TEventHandle<GuideHighlightWait> pressed(this, &GuideHighlightWait::onPressed);
        TEventHandle<GuideHighlightWait> left(this, &GuideHighlightWait::onGuideLeft);
        TMessage::getInstance()->listenMsg(kPressed, pressed);
        TMessage::getInstance()->listenMsg(kGuideLeft, left);
        m_listening = true;
    }
    setForceRun(*this, true);
}

void GuideHighlightWait::stopListening() {
    if (!m_listening) return;
    TEventHandle<GuideHighlightWait> pressed(this, &GuideHighlightWait::onPressed);
    TEventHandle<GuideHighlightWait> left(this, &GuideHighlightWait::onGuideLeft);
    TMessage::getInstance()->removeMsg(kPressed, pressed);
    TMessage::getInstance()->removeMsg(kGuideLeft, left);
    m_listening = false;
}

void GuideHighlightWait::onExit() {
    stopListening();
    if (!keepsForceRunOnExit()) setForceRun(*this, false);
}

// Attaches the lock layer to its former parent with the z order it already had. Clearing
// m_lockParent makes a second call do nothing, and a step that never took the lock off leaves it
// alone.
void GuideHighlightWait::restoreLock() {
    if (LockForGuide::m_layer != nullptr && m_lockParent != nullptr)
        m_lockParent->addChild(LockForGuide::m_layer, LockForGuide::m_layer->getLocalZOrder());
    m_lockParent = nullptr;
}

void GuideHighlightWait::end(BNodeState state) {
    restoreLock();
    endWith(state);
}

void GuideHighlightWait::onPressed(TEvent*) { end(BNodeState::Success); }

void GuideHighlightWait::onGuideLeft(TEvent*) { end(BNodeState::Failure); }

// The position table

void GuidePositionAction::onEnterFrame(float) {
    if (m_shown) return;
    if (MainCityAniManager::getInstance()->getCurrentAniState() != 0) {
        GUILayer* lock = LockForGuide::m_layer;
        // The test of m_lockParent lets this happen once per wait, so later frames of the
        // animation do not overwrite the remembered parent. The lock comes back through
        // restoreLock when a message ends the step, not when the animation stops.
        if (lock != nullptr && m_lockParent == nullptr && lock->getParent() != nullptr) {
            // The slot keeps the layer alive while it is off the scene.
            m_lockParent = lock->getParent();
            lock->removeFromParent();
        }
        return;
    }
    const int posId = optionalInt(*this, "posId");
    const GuidePosition* row = findGuidePosition(posId);
    if (row == nullptr || (row->actions & actionMask()) == 0) return;
    CMediator* screen = guideScreenOf(*row);
    // A null screen means "not open yet" only for rows that live on a screen; the other rows go on
    // to a hook that finds its layer itself. In either waiting case the next frame tries again.
    if ((screen == nullptr && guideRowHasScreen(*row)) || row->call == nullptr) return;
    const bool drawn = row->call(screen, m_guide, posId);
    // For rows marked shownAtOnce a single call is enough whatever the hook answers; for the
    // others a false answer brings another call next frame.
    if (drawn || row->shownAtOnce) m_shown = true;
}

void GuideRectAction::onEnter() {
    const int posId = needInt(*this, "GuideRectAction", "posId");
    // An unknown position is only logged: the step still starts waiting, draws nothing and ends
    // through one of the two messages.
    if (findGuidePosition(posId) == nullptr) GameDebugger::sendLog(kLogTag, 0, "GuideRectAction: posId %d has no screen", posId);
    readRectangle(*this, "GuideRectAction", m_guide);
    startWaiting();
}

int GuideRectAction::actionMask() const { return kGuideRect; }

void GuideCircleAction::onEnter() {
    const int posId = needInt(*this, "GuideCircleAction", "posId");
    if (findGuidePosition(posId) == nullptr) GameDebugger::sendLog(kLogTag, 0, "GuideCircleAction: posId %d has no screen", posId);
    m_guide = GuiPareStruct();
    m_guide.circle = true;
    m_guide.textId = needInt(*this, "GuideCircleAction", "textId");
    m_guide.textPos = cocos2d::Vec2(static_cast<float>(needInt(*this, "GuideCircleAction", "textPosX")),
                                    static_cast<float>(needInt(*this, "GuideCircleAction", "textPosY")));
    m_guide.showFinger = needInt(*this, "GuideCircleAction", "showFinger") != 0;
    m_guide.radius = static_cast<float>(needInt(*this, "GuideCircleAction", "radius"));
    m_guide.showGray = needInt(*this, "GuideCircleAction", "showGray") != 0;
    m_guide.offset = cocos2d::Vec2(static_cast<float>(needInt(*this, "GuideCircleAction", "offsetX")),
                                   static_cast<float>(needInt(*this, "GuideCircleAction", "offsetY")));
    startWaiting();
}

int GuideCircleAction::actionMask() const { return kGuideCircle; }

// The bag

namespace {
bool bagClickItem(CMediator* screen, const GuiPareStruct& guide) {
    auto* bag = dynamic_cast<PersonalBagUIMediator*>(screen);
    return bag != nullptr && bag->guideClickItem(const_cast<GuiPareStruct*>(&guide));
}
}  // namespace

bool (*ShowBagCircleGuide::guideClickItem)(CMediator*, const GuiPareStruct&) = &bagClickItem;

void ShowBagCircleGuide::onEnter() {
    m_guide = GuiPareStruct();
    m_guide.circle = true;
    m_guide.itemId = needInt(*this, "ShowBagCircleGuide", "itemId");
    // The cast through int drops the fraction, so a radius of 42.7 becomes 42.
    m_guide.radius = static_cast<float>(static_cast<int>(optionalFloat(*this, "radius")));
    m_guide.textId = needInt(*this, "ShowBagCircleGuide", "textId");
    m_guide.textPos = cocos2d::Vec2(static_cast<float>(needInt(*this, "ShowBagCircleGuide", "textPosX")),
                                    static_cast<float>(needInt(*this, "ShowBagCircleGuide", "textPosY")));
    m_guide.showFinger = needInt(*this, "ShowBagCircleGuide", "showFinger") != 0;
    startWaiting();
}

void ShowBagCircleGuide::onEnterFrame(float) {
    if (m_shown || guideClickItem == nullptr) return;
    CMediator* bag = TowerMediatorManager::getInstance()->getMediator(kBag, false);
    if (bag != nullptr && guideClickItem(bag, m_guide)) m_shown = true;
}

// The red frame

void ShowRedFrameGuide::stopShowRedFrameGuide() {
    // Gives up the reference taken by retain in onEnterFrame. The global is cleared first, so
    // nobody finds the frame there while it is being removed, and a call without a frame returns
    // at once.
    if (layer == nullptr) return;
    GuideRectLayer_v2* frame = layer;
    layer = nullptr;
    frame->removeFromParent();
    frame->release();
}

void ShowRedFrameGuide::onEnter() {
    // An older frame has to go before onEnterFrame stores a new one in layer, or its reference
    // would be lost.
    stopShowRedFrameGuide();
    (void)optionalInt(*this, "posId");  // the frame always goes around "nodeFrame1"
    readRectangle(*this, "ShowRedFrameGuide", m_guide);
    m_done = false;
    setForceRun(*this, true);
}

void ShowRedFrameGuide::onEnterFrame(float) {
    if (m_done) return;
    auto* hud = dynamic_cast<BattleSceneMediator*>(BattleMediatorManager::getInstance()->getMediator(0, false));
    // A battle interface that is not there yet is waited for, while a missing node inside an
    // existing interface is refused below.
    if (hud == nullptr || hud->getView() == nullptr) return;
    cocos2d::Node* node = hud->getView()->getRegisterNodeByName("nodeFrame1");
    cocos2d::Node* scene = guideParent();
    if (node == nullptr || scene == nullptr) {
        refuseBadData(*this, "ShowRedFrameGuide", "node");
        return;
    }
    const cocos2d::Vec2 world = worldPositionOf(node);
    const cocos2d::Size size(m_guide.width, m_guide.height);
    // Half the size is subtracted to centre the rectangle on the node's position plus the offset.
    // With the node at (400, 300), offset (10, -20) and size 100 by 60, the corner lies at (360,
    // 250).
    const cocos2d::Rect rect(world.x + m_guide.offset.x - size.width / 2, world.y + m_guide.offset.y - size.height / 2,
                             size.width, size.height);
    layer = GuideRectLayer_v2::create();
    layer->retain();
    scene->addChild(layer, kGuideZOrder);
    layer->setObRect(rect, m_guide.showGray, m_guide.showFinger);
    // A textId of 0 stands for a frame without text.
    if (m_guide.textId != 0)
        layer->setContentText(m_guide.textId, static_cast<int>(m_guide.textPos.x), static_cast<int>(m_guide.textPos.y));
    m_done = true;
    endWith(BNodeState::Success);
}

void StopRedFrameGuide::onEnter() {
    ShowRedFrameGuide::stopShowRedFrameGuide();
    endWith(BNodeState::Success);
}

}  // namespace fightNS
