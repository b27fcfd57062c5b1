/*
 * Moves the arrow and the stage lock once per battle tick, and ends the screen by having the
 * mediator manager release it. The arrow sprite and both message registrations belong to the
 * mediator, and its destructor gives them back. The speed is file-level state, so it outlives a
 * single screen.
 */
#include "modules/battle/ui/LeadToByGogogoMediator.h"

#include "CameraMover.h"
#include "Entity.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"

namespace fightNS {

namespace {

// The screen's own arrow; the stage action keeps a pair of its own.
float begin_pos = 0;
float move_speed = 0;

constexpr const char* kArrowImage = "ui/CombatInterface/GO.png";
constexpr float kArrowY = 350.0f;

}  // namespace

float LeadToByGogogoMediator::moveSpeed() { return move_speed; }
void LeadToByGogogoMediator::setMoveSpeed(float speed) { move_speed = speed; }

void LeadToByGogogoController::initModle() {
    m_modle = new LeadToByGogogoModel();
    m_modle->m_controller = this;
    m_modle->m_mediator = m_mediator;
}

void LeadToByGogogoMediator::initContorler() { m_controller = new LeadToByGogogoController(); }

void LeadToByGogogoMediator::inited() {
    // The two guards are separate, so a repeated call neither registers the handlers twice nor
    // builds a second arrow, yet can still add one if the root layer was missing before.
    if (!m_listening) {
        stageListenMsg(kBattleTick, this, &LeadToByGogogoMediator::onEnterFrame);
        stageListenMsg(kForceStop, this, &LeadToByGogogoMediator::onForceStop);
        m_listening = true;
    }
    begin_pos = cocos2d::Director::getInstance()->getWinSize().width - 200.0f;
    cocos2d::Node* root = stageRootLayer();
    if (root == nullptr || m_arrow != nullptr) return;
    m_arrow = cocos2d::Sprite::create(kArrowImage);
    if (m_arrow == nullptr) {
        // A packaging fault: the screen stays without effect until it is released.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "lead-to arrow: %s is missing", kArrowImage);
        return;
    }
    // The extra reference keeps m_arrow valid for the destructor even if the layer drops its
    // children first.
    m_arrow->retain();
    root->addChild(m_arrow);
    m_arrowX = begin_pos;
    m_arrow->setPosition(begin_pos, kArrowY);
}

LeadToByGogogoMediator::~LeadToByGogogoMediator() {
    if (m_listening) {
        stageUnlistenMsg(kBattleTick, this, &LeadToByGogogoMediator::onEnterFrame);
        stageUnlistenMsg(kForceStop, this, &LeadToByGogogoMediator::onForceStop);
    }
    if (m_arrow != nullptr) {
        m_arrow->removeFromParent();
        m_arrow->release();
    }
    if (MapManager* map = stageMap()) map->setGogogoAni(false);
}

void LeadToByGogogoMediator::onEnterFrame(TEvent*) {
    if (m_arrow == nullptr) return;
    MapManager* map = stageMap();
    if (map != nullptr && map->getCamera() != nullptr) {
        const float offset = map->getCamera()->getCurrentX();
        // The camera offset is negative to the right, and the lock only ever moves that way here:
        // with the lock at 100, an offset of -250 moves it to 250, while -80 leaves it alone.
        if (offset < -static_cast<float>(map->getLockLeft()))
            map->setStageLock(static_cast<int>(-offset), map->getMapWidth(), 0, 0);
    }
    m_arrowX += move_speed;
    move_speed += 0.1f;
    // From rest, the arrow is about 63 right of its start on the 36th tick, so the speed of 3.6
    // turns to -3.6. The steady 0.1 then slows the way back until the arrow passes its start and
    // the speed is set to 0.
    if (move_speed > 0 && m_arrowX > begin_pos + 60.0f) move_speed = -move_speed;
    if (m_arrowX < begin_pos && move_speed < 0) move_speed = 0;
    m_arrow->setPosition(m_arrowX, kArrowY);
    Entity* player = stagePlayer();
    // Keep this last: onForceStop deletes the object, so no member may be used after it.
    if (player != nullptr && player->getPixPosX() > static_cast<float>(m_endPos)) onForceStop(nullptr);
}

void LeadToByGogogoMediator::onForceStop(TEvent*) {
    // Deletes this screen: nothing of it is touched afterwards.
    BattleMediatorManager::getInstance()->releaseMediator(kScreenId);
}

}  // namespace fightNS
