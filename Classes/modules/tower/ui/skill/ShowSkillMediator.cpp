/*
 * Plays one act of an entity in an endless loop. playSkillAct starts the act and listens for its
 * end; the end leads through onActEnd to playAgain, which sets a timer that calls playSkillAct
 * again. m_listening and m_timerId tell which half of the loop is running, and clearUpTimeOut
 * stops both halves. It has to run before m_entity is changed or freed.
 */
#include "modules/tower/ui/skill/ShowSkillMediator.h"

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "game/TimeTickManager.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {
constexpr int kActEnded = 10;
constexpr int kStand = 1;
constexpr const char* kDebugTag = "cocos2d-x debug info";
}  // namespace

ShowSkillMediator::~ShowSkillMediator() {
    GameDebugger::sendLog(kDebugTag, 0, "%s %d", "~ShowSkillMediator", 129);
    // The controller goes while the view that its handlers hang on still exists.
    delete m_controller;
    m_controller = nullptr;
    // Gone before the preview's entity goes back to its manager.
    if (m_view) m_view->purge();
    m_view = nullptr;
    // Needs m_entity still set, since the listener comes off through the entity's dispatcher. A
    // timer left running would call into a destroyed screen.
    clearUpTimeOut();
    // The listener is off before the entity goes back to its manager.
    if (m_entity != nullptr && IBattleInterface::entityManager != nullptr) IBattleInterface::entityManager->freeEnity(m_entity);
    m_entity = nullptr;
    m_replayCallback = nullptr;
}

void ShowSkillMediator::initContorler() { m_controller = new ShowSkillController(); }

void ShowSkillMediator::inited() {
    loadLayout("ui/Skill/SkillReview.ccbi", "SkillReview");
    m_previewNode = m_view->getRegisterNodeByName("skilllPreView");
    m_replayCallback = nullptr;
    m_timerId = -1;
    m_entity = nullptr;
}

void ShowSkillMediator::setPreview(Entity* entity, int actId) {
    // Stops the loop on the old entity first; after the assignment stopListening would look for
    // the listener on the new one.
    clearUpTimeOut();
    // The same entity handed in again is kept, and just its act changes.
    if (m_entity != nullptr && m_entity != entity && IBattleInterface::entityManager != nullptr)
        IBattleInterface::entityManager->freeEnity(m_entity);
    m_entity = entity;
    m_actId = actId;
    if (m_entity == nullptr) return;
    // A display that already has a parent stays where it is, so a repeated call does not add it
    // twice.
    if (m_previewNode != nullptr && m_entity->getHolder() != nullptr && m_entity->getHolder()->getParent() == nullptr)
        m_previewNode->addChild(m_entity->getHolder());
    playSkillAct();
}

void ShowSkillMediator::stopListening() {
    if (!m_listening) return;
    m_listening = false;
    if (m_entity != nullptr && m_entity->getEventDispathcher() != nullptr)
        m_entity->getEventDispathcher()->removeEventListener(kActEnded, m_actEnd);
}

void ShowSkillMediator::playSkillAct() {
    if (m_entity == nullptr) return;
    // Back to the origin before each play, so movement within an act cannot add up over the
    // repeats.
    m_entity->setPixPosXZ(0, 0);
    if (m_timerId != -1) TimeTickManager::getInstance()->clearTimeOut(m_timerId);
    m_timerId = -1;
    stopListening();
    if (TEventDispathcher* d = m_entity->getEventDispathcher()) {
        // Registered before the act is set, so that its end cannot be missed.
        d->addEventListener(kActEnded, m_actEnd);
        m_listening = true;
    }
    m_entity->setActId(m_actId, 0);
}

void ShowSkillMediator::onActEnd(TEvent*) {
    // Off before the stand begins, or the end of the stand would count as the end of the act.
    stopListening();
    playAgain();
}

void ShowSkillMediator::playAgain() {
    if (m_entity == nullptr) return;
    m_entity->setPixPosXZ(0, 0);
    m_entity->setActName("stand", kStand);
    // Made once and used for each repeat. It forgets the timer id first, so playSkillAct does not
    // try to cancel the timer that is just firing.
    if (!m_replayCallback) m_replayCallback = [this] {
        m_timerId = -1;
        playSkillAct();
    };
    m_timerId = TimeTickManager::getInstance()->setTimeOut(kReplayDelayMs, m_replayCallback, -1);
}

void ShowSkillMediator::clearUpTimeOut() {
    stopListening();
    if (m_timerId != -1) TimeTickManager::getInstance()->clearTimeOut(m_timerId);
    m_timerId = -1;
}

void ShowSkillController::initModle() { m_modle = new ShowSkillModle(); }

void ShowSkillController::inited() {
    auto* screen = static_cast<ShowSkillMediator*>(m_mediator);
    GUILayer* view = screen->getView();
    makeTouchView(view);
    m_events.on(view, "onCloseClick", this, &ShowSkillController::onCloseClick);
}

void ShowSkillController::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(ShowSkillMediator::kScreen);
}

}  // namespace fightNS
