/*
 * Shows a henchman's figure and name while a timeline plays, then releases the screen. Message
 * 1221 brings the data to the controller's onEnter, which fills the view, starts the timeline and
 * turns touch input off. When the timeline ends the controller closes at once or, while
 * NewBieManager reports an AI run, resumes a paused timer in the model that closes after a delay.
 * Input has to be turned on again whichever way the screen goes, and the release comes last
 * because it destroys the controller and model.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryObtainEffectMVC.h"

#include <cstring>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/GameConfigFile.h"
#include "modules/common/NodeHelpers.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

// Seconds the delayed close has waited so far. It outlives the model, so onFrame sets it back to 0
// before the release; otherwise the next wait would end on its first frame.
float s_totalTime = 0.0f;

namespace {

constexpr unsigned kScreen = 89;
constexpr int kReveal = 1221, kRevealOver = 349;
constexpr const char* kLayout = "ui/Mercenary/NewMaZai.ccbi";
constexpr const char* kSheet = "ui/allplist/MercenaryEffect.plist";
constexpr const char* kTimeline = "Play Timeline";
constexpr const char* kDelayKey = "MercenaryObtainEffectDelay";
constexpr float kDefaultDelay = 3.0f;

const GameConfigData& store() { return *GameConfigData::getInstance(); }
MercenaryObtainEffectMediator* revealOf(const CControler* c) { return static_cast<MercenaryObtainEffectMediator*>(c->getMediator()); }
void releaseReveal() { TowerMediatorManager::getInstance()->releaseMediator(kScreen); }

}  // namespace

// ---- model

MercenaryObtainEffectModel::~MercenaryObtainEffectModel() {
    // The scheduled callback captures this, so it must be gone before the model is.
    cocos2d::Director::getInstance()->getScheduler()->unschedule(kDelayKey, this);
}

void MercenaryObtainEffectModel::inited() {
    m_delay = gameConfigFloat("MC_Delay", kDefaultDelay);
    // Interval 0 means each frame, and true registers the timer paused: no time is counted until
    // startDelayedClose resumes it.
    cocos2d::Director::getInstance()->getScheduler()->schedule([this](float dt) { onFrame(dt); }, this, 0.0f, true, kDelayKey);
}

void MercenaryObtainEffectModel::startDelayedClose() {
    m_running = true;
    cocos2d::Director::getInstance()->getScheduler()->resumeTarget(this);
}

void MercenaryObtainEffectModel::onFrame(float dt) {
    s_totalTime += dt;
    if (s_totalTime < m_delay) return;
    s_totalTime = 0.0f;
    m_running = false;
    cocos2d::Director::getInstance()->getScheduler()->pauseTarget(this);
    EnableTouch::getInstance()->Enable();
    releaseReveal();  // this model is gone
}

// ---- controller

MercenaryObtainEffectControllor::~MercenaryObtainEffectControllor() {
    // Covers a release that comes while input is still off. After closeByPlayer the flag is
    // already clear, so input is not enabled a second time here.
    if (m_blocking) EnableTouch::getInstance()->Enable();
    TMessage::getInstance()->removeMsg(kReveal, m_reveal);
    m_figure.free();
}

void MercenaryObtainEffectControllor::initModle() { m_modle = new MercenaryObtainEffectModel(); }

void MercenaryObtainEffectControllor::inited() {
    TMessage::getInstance()->listenMsg(kReveal, m_reveal);
    GUILayer* view = revealOf(this)->getView();
    if (view == nullptr) return;
    makeModalView(view);
    m_events.on(view, kGUIAnimationCompleted, this, &MercenaryObtainEffectControllor::onEnterAnimDone);
    m_events.on(view, kGUITouchEnded, this, &MercenaryObtainEffectControllor::onTouchEnd);
}

void MercenaryObtainEffectControllor::onEnter(TEvent* event) {
    const auto* sent = event != nullptr ? static_cast<const _ObtainEffectMsg*>(event->data) : nullptr;
    MercenaryObtainEffectMediator* reveal = revealOf(this);
    if (sent == nullptr || reveal->getView() == nullptr) return;
    // Copied, so the sender's struct is not needed after this call.
    m_msg = *sent;
    cocos2d::Node* handler = reveal->node("entity_handler");
    m_figure.free();  // a second reveal replaces the first figure
    if (handler != nullptr) handler->removeAllChildren();
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    const tagAvatarResSet* avatar = store().m_AvatarResSet.getDataById(m_msg.avatarId);
    auto* name = dynamic_cast<cocos2d::Label*>(reveal->node("name"));
    if (name != nullptr) {
        name->setString(m_msg.name);
        name->setColor(cocos2d::Color3B(255, 255, 255));
    }
    // A model field of m01 loads role/m01.mobile. When the avatar row or the handler node is
    // missing the reveal still runs, without a figure.
    if (avatar != nullptr && handler != nullptr) {
        InterfaceFigure::Look look;
        look.shadow = true;
        look.costumeId = m_msg.avatarChangeId;
        const std::string role = "role/" + fieldText(avatar->model, sizeof(avatar->model)) + ".mobile";
        m_figure.showRole(handler, role, m_msg.wingId > 0 ? m_msg.wingId : 0, look);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryObtainEffect: no avatar row %d", m_msg.avatarId);
    }
    if (cocos2d::Node* title = reveal->node("title")) title->setVisible(true);
    if (cocos2d::Node* titleNode = reveal->node("title_node")) titleNode->setVisible(false);
    // The quality colour needs a table row for the id. Without one the name keeps the white set
    // above, so a second reveal does not inherit the colour of the first.
    if (const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(m_msg.id); row != nullptr && name != nullptr)
        name->setColor(MercenaryManagerEx::getColorByQuality(row->quality));
    MercenaryManagerEx::getInstance()->updateDatas();
    reveal->setVisible(true);
    reveal->getView()->playAnimation(kTimeline);
    // Comes after the early return for missing data, which therefore leaves input alone.
    // m_blocking tells the destructor that input still has to be given back.
    EnableTouch::getInstance()->Disable();
    m_blocking = true;
}

void MercenaryObtainEffectControllor::onEnterAnimDone(TEvent*) {
    if (NewBieManager::getInstance()->isAIRun()) {
        getModel()->startDelayedClose();
        return;
    }
    closeByPlayer();
}

void MercenaryObtainEffectControllor::onTouchEnd(TEvent*) { closeByPlayer(); }

// 349 is sent while the controller still exists, and the release must stay the last call. The
// model's delayed close does not pass through here and sends no 349.
void MercenaryObtainEffectControllor::closeByPlayer() {
    revealOf(this)->setVisible(false);
    m_blocking = false;
    EnableTouch::getInstance()->Enable();
    TMessage::getInstance()->sendMsg(kRevealOver);
    releaseReveal();  // this controller is gone
}

// ---- mediator

MercenaryObtainEffectMediator::MercenaryObtainEffectMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryObtainEffectMediator", Leave::Purge) {}

void MercenaryObtainEffectMediator::initContorler() { m_controller = new MercenaryObtainEffectControllor(); }

void MercenaryObtainEffectMediator::inited() {
    loadLayout(kLayout, "mercenary_effect_layer");
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) name->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    // A missing node is only logged; onEnter checks each pointer and shows what is there.
    for (const char* n : {"entity_handler", "name", "title", "title_node"})
        if (node(n) == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no %s", kLayout, n);
}

bool MercenaryObtainEffectMediator::isVisiable() { return m_view && m_view->isVisible(); }

// Hiding does not release the screen; closeByPlayer does that as a separate step.
void MercenaryObtainEffectMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

}  // namespace fightNS
