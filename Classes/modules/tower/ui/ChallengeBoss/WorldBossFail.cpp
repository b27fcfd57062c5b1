/*
 * Shows the lost boss fight and handles the way back into it or out of it. Opening turns the
 * configured wait into a deadline; a frame handler then counts down to it and asks for the free
 * relive, while the button asks for the paid one. Both requests share m_reliveOut, and the answer
 * handler revives the player and closes the screen. setCannotRelive has to be called before
 * inited, which reads the flag once and then sets up neither the countdown nor the relive button.
 */
#include "modules/tower/ui/ChallengeBoss/WorldBossFail.h"

#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "ReliveAnswer.pb.h"
#include "ReliveRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "WorldBossFail";
constexpr const char* kLayout = "ui/ChallengeBoss/BossFail.ccbi";
constexpr int kFrameTick = 904, kRelivePlayer = 631;
constexpr int kPaidRelive = 2;
constexpr int kShortText = 183;

void showDigit(cocos2d::Node* node, int digit) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr) return;
    // Callers pass a single digit: 7 gives "Fight7.png", 10 characters and the terminator.
    char name[16];
    std::snprintf(name, sizeof(name), "Fight%d.png", digit);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        GameDebugger::sendLog(kTag, 0, "no frame %s", name);
        // A missing frame leaves the sprite as it was.
        return;
    }
    sprite->setSpriteFrame(frame);
    // Needed because onFrame may have hidden the sprite.
    sprite->setVisible(true);
}

void sendRelive(RequestLock& lock, bool free) {
    ReliveRequest request;
    // Free and paid relives carry the same type; only the autorelive field tells them apart.
    request.set_type(kPaidRelive);
    if (free) request.set_autorelive(1);
    lock.send(WorldBossFailUIMediator::kReliveRequest, request);
}

}  // namespace

WorldBossFailUIMediator::WorldBossFailUIMediator() : LayoutMediator(Leave::Purge) {}

WorldBossFailUIMediator::~WorldBossFailUIMediator() {
    listen(false);
    // The tick may already be gone, as onFrame removes it at the deadline.
    if (m_ticking) TMessage::getInstance()->removeMsg(kFrameTick, m_frame);
    m_ticking = false;
}

void WorldBossFailUIMediator::listen(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    if (on) ServerTool::getInstance()->listenMsg(kReliveAnswer, m_relive);
    else ServerTool::getInstance()->removeMsg(kReliveAnswer, m_relive);
}

void WorldBossFailUIMediator::inited() {
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    // The sheets are loaded first, because showDigit looks its frames up by name in the shared
    // cache.
    frames->addSpriteFramesWithFile("ui/allplist/BattleWord.plist");
    frames->addSpriteFramesWithFile("ui/allplist/ChallengeBoss.plist");
    loadLayout(kLayout, "GUILayer");
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kReliveRow);
    const int wait = row != nullptr ? static_cast<int>(row->floatValue(2)) : 0;
    m_price = row != nullptr ? static_cast<int>(row->floatValue(3)) : 0;
    if (row == nullptr) GameDebugger::sendLog(kTag, 0, "no formula row %d: relive at once, for nothing", kReliveRow);
    setLabelText(labelNamed(m_view, "number"), std::to_string(m_price));
    // A negative wait counts as 0, so the deadline is never earlier than now. With the clock at
    // 1000 and a wait of 15 it is 1015.
    m_deadline = ServerTimeManager::getInstance()->getNowTimeSec() + static_cast<uint64_t>(wait > 0 ? wait : 0);
    m_ones = node("Pic1");
    m_tens = node("Pic2");
    if (m_ones == nullptr || m_tens == nullptr) GameDebugger::sendLog(kTag, 0, "%s lacks its digits", kLayout);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    if (m_cannotRelive) {
        if (cocos2d::Node* relive = node("reliveNode")) relive->setVisible(false);
        m_events.on(m_view, "onCancelClick", this, &WorldBossFailUIMediator::onCancelClick);
        // Leaves m_listening and m_ticking false, so the destructor has nothing to unregister.
        return;
    }
    m_events.on(m_view, "onCancelClick", this, &WorldBossFailUIMediator::onCancelClick);
    m_events.on(m_view, "onReliveClick", this, &WorldBossFailUIMediator::onReliveClick);
    listen(true);
    TMessage::getInstance()->listenMsg(kFrameTick, m_frame);
    m_ticking = true;
}

void WorldBossFailUIMediator::onFrame(TEvent*) {
    if (m_ones == nullptr || m_tens == nullptr) return;
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    if (now >= m_deadline) {
        m_ones->setVisible(false);
        m_tens->setVisible(false);
        // Unregistered before sending, so the free relive is asked for once and not on each later
        // frame.
        TMessage::getInstance()->removeMsg(kFrameTick, m_frame);
        m_ticking = false;
        sendRelive(m_reliveOut, true);
        return;
    }
    // Cannot wrap below zero, since the branch above returned for now >= m_deadline.
    const uint64_t left = m_deadline - now;
    // With 47 seconds left the digits are 4 and 7. With 8 left the tens digit is 0, so its sprite
    // is hidden and 8 stands alone.
    const int tens = static_cast<int>(left / 10 % 10);
    if (tens == 0) m_tens->setVisible(false);
    else showDigit(m_tens, tens);
    showDigit(m_ones, static_cast<int>(left % 10));
}

void WorldBossFailUIMediator::onReliveClick(TEvent*) {
    const double diamonds = GameServerData::getInstance()->getPlayerMyself()->getDiamond();
    // Having exactly the price is enough: at a price of 20, 19 diamonds bring the tip and 20 send
    // the request. The server's result still decides.
    if (static_cast<double>(m_price) > diamonds) {
        CommonTipsManage::getInstance()->playAnimTipsText(kShortText);
        return;
    }
    sendRelive(m_reliveOut, false);
}

void WorldBossFailUIMediator::onReliveAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const ReliveAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Freed before the result is looked at, so that after a refusal the button can send again.
    m_reliveOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // A listener of the message below may release this screen. The weak pointer lives outside the
    // object and shows whether that happened.
    const std::weak_ptr<const void> alive = lifetime();
    TMessage::getInstance()->sendMsg(kRelivePlayer);
    if (alive.expired()) return;
    if (EntityManager* entities = IBattleInterface::entityManager) {
        if (Entity* player = entities->getPlayer()) {
            // Stop comes before start, so the AI begins afresh and ends up running.
            player->stopAI();
            player->startAI();
        }
    }
    BattleMediatorManager::getInstance()->releaseMediator(kScreen);
}

void WorldBossFailUIMediator::onCancelClick(TEvent*) {
    // The leave request goes first, because the release may destroy this object.
    onCloseHandler();
    BattleMediatorManager::getInstance()->releaseMediator(kScreen);
}

// Only tells the server; closing the screen is left to onCancelClick.
void WorldBossFailUIMediator::onCloseHandler() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeave, request);
}

}  // namespace fightNS
