/*
 * Fills the player's panel and keeps its HP bar and numbers in step with battle messages. The
 * controller holds its own running HP, m_curHp, which starts at the maximum, loses the amount of
 * each hit record and returns to the maximum on a relive; hits and the settlement answer are
 * worked out from it, not from the fighter's HP. The mediator looks up the layout nodes and keeps
 * both bars' loaded widths, of which later widths are shares, so its inited has to run before the
 * controller draws.
 */
#include "modules/battle/ui/PlayerUIMediator.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CombatFormula.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/TownAccess.h"

namespace fightNS {
namespace {

// Falls back to the first entity in the list when the manager has no player. The result is null
// when there is no manager or no entity, so callers test it.
EntityJudge* playerJudge() {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return nullptr;
    Entity* player = manager->getPlayer();
    if (player == nullptr && !manager->getEntityList().empty()) player = manager->getEntityList().front();
    return player != nullptr ? player->m_judge : nullptr;
}

// Caches a strip of the picture, width by 15 from its top left corner, under the given name; if no
// frame can be made, the cache stays as it was.
void registerFrame(const char* name, const char* file, float width) {
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::create(file, cocos2d::Rect(0, 0, width, 15)))
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

}  // namespace

void PlayerUIMediator::inited() {
    HudSubMediator::inited();
    m_vipLevel = dynamic_cast<cocos2d::Label*>(part("vipLevel"));
    m_level = dynamic_cast<cocos2d::Label*>(part("level"));
    m_bloodNode = part("bloodNode");
    m_bloodPic = dynamic_cast<cocos2d::ui::Scale9Sprite*>(part("bloodPic"));
    m_rolePic = dynamic_cast<cocos2d::Sprite*>(part("rolePic"));
    m_expSp = dynamic_cast<cocos2d::Sprite*>(part("expSp"));
    m_fightCap = dynamic_cast<cocos2d::Label*>(findBelow(part("powerNode"), "fightCap"));
    m_number = cocos2d::Label::createWithTTF("", "DroidSansFallback.ttf", 18);
    m_number->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    m_number->setPosition(cocos2d::Vec2::ZERO);
    m_number->setTextColor(cocos2d::Color4B(255, 255, 255, 255));
    m_number->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    if (m_bloodNode != nullptr) m_bloodNode->addChild(m_number);
    // Taken before the first drawBar, which resizes this same sprite; read later, the width could
    // be that of a partly empty bar.
    if (m_bloodPic != nullptr) m_fullBloodWidth = static_cast<int>(m_bloodPic->getContentSize().width);
    if (m_expSp != nullptr) m_fullExpWidth = static_cast<int>(m_expSp->getContentSize().width);
    UpdateTheCurExp();
}

void PlayerUIMediator::initContorler() { m_controller = new PlayerUIController(); }

void PlayerUIMediator::UpdateTheCurExp() {
    if (m_expSp == nullptr || me() == nullptr) return;
    const int level = static_cast<int>(me()->getLevel());
    const int64_t exp = me()->getExp();
    const auto& table = GameConfigData::getInstance()->m_ExpSet;
    // Row l holds the total experience at which level l begins; a missing row counts as 0.
    auto cumulative = [&table](int l) -> int64_t {
        const tagExpSet* row = table.getDataById(l);
        return row != nullptr ? row->exp : 0;
    };
    // 1 of 1 stands for a full bar, and level 100 keeps it because it enters neither branch below.
    int64_t gained = 1;
    int64_t needed = 1;
    if (level == 1) {
        gained = exp;
        needed = cumulative(2);
    } else if (level != 100) {
        // Both sides are measured from the start of the level: with 300 in the row of level 3 and
        // 500 in that of level 4, an experience of 350 at level 3 is 50 of 200, a quarter of the
        // bar.
        gained = exp - cumulative(level);
        needed = cumulative(level + 1) - cumulative(level);
    }
    // A missing or damaged row gives no share rather than a division by zero.
    const int width = needed > 0 ? static_cast<int>(static_cast<double>(std::min(gained, needed)) /
                                                    static_cast<double>(needed) * m_fullExpWidth)
                                 : 0;
    // Tested before the minimum of 13 is applied, or an empty share would show as a bar. A share
    // too small for one whole point, such as 1 of 1000 over a width of 200, counts as empty too.
    if (width <= 0) {
        m_expSp->setVisible(false);
        return;
    }
    m_expSp->setVisible(true);
    m_expSp->setContentSize(cocos2d::Size(static_cast<float>(std::max(width, 13)), m_expSp->getContentSize().height));
}

// The handles are members that point back at this controller, so they leave the message bus before
// it goes; a later message would otherwise reach a dead object. Releasing the frames balances the
// retain in barFrame.
PlayerUIController::~PlayerUIController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kHit, m_hitHandle);
    bus->removeMsg(kQuery, m_queryHandle);
    bus->removeMsg(kRelive, m_reliveHandle);
    for (cocos2d::SpriteFrame* frame : m_barFrames)
        if (frame != nullptr) frame->release();
}

void PlayerUIController::initModle() { m_modle = new PlayerUIModel(); }

void PlayerUIController::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kHit, m_hitHandle);
    bus->listenMsg(kQuery, m_queryHandle);
    bus->listenMsg(kRelive, m_reliveHandle);
    registerFrame("BloodGreen.png", "ui/Exp/BloodGreen.png", 12);
    registerFrame("BloodRed.png", "ui/Exp/BloodRed.png", 1);
    registerFrame("BloodYellow.png", "ui/Exp/BloodYellow.png", 1);
    m_startTime = ServerTimeManager::getInstance()->getNowTimeSec();
    initData();
}

void PlayerUIController::initData() {
    PlayerUIMediator* view = getMediator();
    PlayerMyself* player = me();
    if (player != nullptr) {
        if (view->m_vipLevel != nullptr) view->m_vipLevel->setString(std::to_string(player->getVipLevel()));
        if (view->m_level != nullptr) view->m_level->setString(std::to_string(player->getLevel()));
        if (view->m_fightCap != nullptr) view->m_fightCap->setString(std::to_string(player->getFightingCapacity()));
        cocos2d::SpriteFrame* head = IconManager::getInstance()->getHeadIconSpriteFrameByJob(static_cast<int>(player->getJob()));
        if (head != nullptr && view->m_rolePic != nullptr) view->m_rolePic->setSpriteFrame(head);
    }
    if (EntityJudge* judge = playerJudge()) {
        m_curHp = judge->m_maxHp;
        showNumbers(combatTruncate(judge->m_hp), combatTruncate(judge->m_maxHp));
    }
}

void PlayerUIController::showNumbers(int cur, int max) {
    char text[32];
    // Two ints of 32 bits and the slash need at most 23 characters, so the buffer holds any pair
    // with its end mark.
    std::snprintf(text, sizeof(text), "%d/%d", cur, max);
    m_numbers.assign(text);
    getMediator()->m_number->setString(m_numbers);
}

cocos2d::SpriteFrame* PlayerUIController::barFrame(cocos2d::Texture2D* green, bool nearlyFull) {
    // A reference into the array, so that the assignment below stores the new frame in its slot.
    cocos2d::SpriteFrame*& frame = m_barFrames[nearlyFull ? 1 : 0];
    // A frame is cut anew only when its slot is empty or the cached green has another texture. The
    // retain is needed because createWithTexture returns an autoreleased object, and the slot must
    // keep it alive from one hit to the next.
    if (frame == nullptr || frame->getTexture() != green) {
        if (frame != nullptr) frame->release();
        frame = cocos2d::SpriteFrame::createWithTexture(green, cocos2d::Rect(0, 0, nearlyFull ? 8.0f : 4.0f, 15));
        frame->retain();
    }
    return frame;
}

void PlayerUIController::drawBar(float width, bool nearlyFull) {
    cocos2d::ui::Scale9Sprite* bar = getMediator()->m_bloodPic;
    if (bar == nullptr) return;
    cocos2d::SpriteFrame* green = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("BloodGreen.png");
    // The rectangle makes the column at 2 the part that stretches: the frame of 4 pixels keeps 2
    // on the left and 1 on the right, the frame of 8 keeps 2 and 5.
    if (green != nullptr) bar->setSpriteFrame(barFrame(green->getTexture(), nearlyFull), cocos2d::Rect(2, 0, 1, 15));
    bar->setContentSize(cocos2d::Size(width, 15));
}

void PlayerUIController::refreshBlood(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const auto* record = static_cast<const HitPointsChange*>(event->data);
    if (record->judge == nullptr || me() == nullptr || record->judge->m_ownerId != me()->getId()) return;
    PlayerUIMediator* view = getMediator();
    const int max = combatTruncate(record->judge->m_maxHp);
    m_curHp -= static_cast<float>(record->amount);
    // At zero or below, the bar is hidden with its last width and relivePlayer shows it again.
    // m_curHp itself may stay negative, which is why sendHpAndTotalTime clamps it.
    if (m_curHp <= 0) {
        if (view->m_bloodPic != nullptr) view->m_bloodPic->setVisible(false);
        showNumbers(0, max);
        return;
    }
    const float ratio = max > 0 ? m_curHp / static_cast<float>(max) : 0;
    const int full = view->m_fullBloodWidth;
    // The wider frame serves the last 7 points of the bar: with a full width of 140 the limit is
    // 0.95, so 96 of 100 HP takes it and 90 does not. The width is tested first because it is the
    // divisor.
    drawBar(ratio * static_cast<float>(full), full > 0 && ratio > 1 - 7.0f / static_cast<float>(full));
    showNumbers(combatTruncate(m_curHp), max);
}

void PlayerUIController::relivePlayer(TEvent*) {
    EntityJudge* judge = playerJudge();
    // Without a fighter the last HP, the numbers and the bar's visibility all stay as they are.
    if (judge == nullptr) return;
    m_curHp = judge->m_maxHp;
    showNumbers(combatTruncate(m_curHp), combatTruncate(m_curHp));
    PlayerUIMediator* view = getMediator();
    if (view->m_bloodPic != nullptr) view->m_bloodPic->setVisible(true);
    drawBar(static_cast<float>(view->m_fullBloodWidth), false);
}

// Each message carries the address of a local, good only until this function returns, and a
// listener has to read it as the exact type used here: int32_t, then uint64_t, then uint32_t.
void PlayerUIController::sendHpAndTotalTime(TEvent*) {
    int32_t hp = std::max(0, combatTruncate(m_curHp));
    TMessage::getInstance()->sendMsg(624, &hp);
    uint64_t start = m_startTime;
    TMessage::getInstance()->sendMsg(625, &start);
    EntityJudge* judge = playerJudge();
    // No fighter counts as 0 damage, so all three answers go out in every case.
    uint32_t damage = judge != nullptr ? static_cast<uint32_t>(judge->m_damageCount) : 0;
    TMessage::getInstance()->sendMsg(626, &damage);
}

}  // namespace fightNS
