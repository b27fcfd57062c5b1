/*
 * Counts the player's run of hits and shows it as digit sprites with a short pulse, beside the
 * damage total and, on gold activity maps, the reward multiplier. Hit messages drive onShow, and a
 * frame call ends the run once no own hit has come for the lapse time. A query message is answered
 * with the longest run and whether the run stayed unbroken.
 */
#include "modules/battle/ui/HitUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CombatFormula.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/HudMap.h"

namespace fightNS {

void HitUIMediator::inited() {
    HudSubMediator::inited();
    m_hits = part("hits");
    m_orangeHits = part("orangeHits");
    setVisible(false);
}

void HitUIMediator::initContorler() { m_controller = new HitUIController(); }

// Either part may be missing from the layout, so each is checked on its own.
void HitUIMediator::setVisible(bool visible) {
    if (m_hits != nullptr) m_hits->setVisible(visible);
    if (m_orangeHits != nullptr) m_orangeHits->setVisible(visible);
}

int HitUIMediator::getMaxCombo() const {
    return m_controller != nullptr ? static_cast<HitUIController*>(m_controller)->m_maxCombo : 0;
}

HitUIController::~HitUIController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kHit, m_hitHandle);
    bus->removeMsg(kQuery, m_queryHandle);
    bus->removeMsg(kBossDied, m_bossHandle);
    // The frame callback captures this controller, so it is cleared before the call is released.
    // The digits and the pulse were retained here and are given back below.
    if (m_call != nullptr) {
        m_call->callBack = nullptr;
        EnterFrameManager::releaseCall(m_call);
    }
    for (cocos2d::Sprite* digit : m_digits) digit->release();
    if (m_pulse != nullptr) m_pulse->release();
}

void HitUIController::initModle() { m_modle = new HitUIModel(); }

void HitUIController::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kHit, m_hitHandle);
    bus->listenMsg(kQuery, m_queryHandle);
    bus->listenMsg(kBossDied, m_bossHandle);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/BattleWord.plist");
    m_maxCombo = m_count = 0;
    m_begun = m_bossDied = false;
    // The run counts as unbroken from the start, and only a lapse in closeHit takes that away.
    m_unbroken = 1;
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { closeHit(dt); };
    m_call->start();
}

void HitUIController::onShow(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const auto* record = static_cast<const HitPointsChange*>(event->data);
    // A hit from another source still shows the parts and changes the watched judge, but it
    // neither counts nor renews the lapse time, so closeHit may hide the parts again on the next
    // frame.
    getMediator()->setVisible(true);
    m_lastJudge.watch(record->judge);
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    if (me == nullptr || record->sourceId != me->getId()) return;
    m_begun = true;
    ++m_count;
    if (m_count >= m_maxCombo) m_maxCombo = m_count;
    refreshHit(m_count);
    refreshTotals(record->judge);
    configAnimation();
}

namespace {
constexpr int kGoldActivity = 1;
constexpr int kActivityMapKind = 3;

uint32_t unsignedOf(float value) {
    // The negated test sends NaN to 0 along with zero and negative values. The limit below rounds
    // to 2^32 as a float, so each value that reaches the cast fits.
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967295.0f) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}
}  // namespace

// Eases from lo towards hi along half a cosine wave, slow at both ends, and drops the fraction.
// With lo 100, hi 300 and damage 250 of 1000, the share is 0.25, the eased part about 0.146 and
// the result 129. Damage above the maximum counts as the maximum, and a maximum of 0 gives lo.
int HitUIController::rewardMultiplier(int lo, int hi, uint32_t damage, uint32_t maxHp) {
    if (maxHp == 0) return lo;
    const double share = static_cast<double>(std::min(damage, maxHp)) / maxHp;
    const double m = lo + (static_cast<double>(hi) - lo) * (1.0 - std::cos(share * 3.14)) * 0.5;
    return static_cast<int>(m);
}

// The damage total belongs to the player, while the maximum HP comes from the target just hit. The
// total is shown on any map; the multiplier needs a gold activity map and its reward row.
void HitUIController::refreshTotals(const EntityJudge* damaged) {
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* player = manager != nullptr ? manager->getPlayer() : nullptr;
    if (player == nullptr || player->m_judge == nullptr) return;
    const uint32_t dealt = unsignedOf(player->m_judge->m_damageCount);
    // The label's pattern is a signed int: a total past its range shows its largest value.
    if (cocos2d::Label* label = getMediator()->getDamageLabel())
        label->setString(std::to_string(combatTruncate(player->m_judge->m_damageCount)));
    const HudMap map = HudMap::current();
    if (map.row == nullptr || map.kind != kActivityMapKind || map.activity != kGoldActivity) return;
    const tagRaidRewardSet* reward = GameConfigData::getInstance()->m_RaidRewardSet.getDataById(map.row->raidRewardId);
    cocos2d::Label* label = getMediator()->getMultiplierLabel();
    if (reward == nullptr || label == nullptr) return;
    const uint32_t maxHp = damaged != nullptr ? unsignedOf(damaged->m_maxHp) : 0;
    label->setString("x" + std::to_string(rewardMultiplier(reward->gold, reward->goldMax, dealt, maxHp)));
}

void HitUIController::refreshHit(int count) {
    // The time is taken before the node check, so the run lapses correctly even when the layout
    // has no digit node.
    m_lastHitTime = ServerTimeManager::getInstance()->getNowTimeSec();
    cocos2d::Node* hits = getMediator()->getHits();
    if (hits == nullptr) return;
    hits->setVisible(true);
    hits->removeAllChildren();
    float x = 0;
    size_t shown = 0;
    // Digits are laid from the units leftwards, 45 apart: 127 puts 7 at 0, 2 at -45 and 1 at -90.
    // A digit without a frame leaves its gap, since the step to the left is still made.
    for (int rest = count; rest > 0; rest /= 10, x -= 45) {
        char name[16];
        std::snprintf(name, sizeof(name), "Hit%d.png", rest % 10);
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (frame == nullptr) continue;
        // The sprites are reused between hits and the pool grows only when a count needs more
        // digits. They are retained because removeAllChildren drops the parent's hold on them.
        if (shown == m_digits.size()) {
            m_digits.push_back(cocos2d::Sprite::createWithSpriteFrame(frame));
            m_digits.back()->retain();
        }
        cocos2d::Sprite* digit = m_digits[shown++];
        digit->setSpriteFrame(frame);
        digit->setPosition(cocos2d::Vec2(x, 0));
        digit->setScale(0.7f);
        hits->addChild(digit);
    }
}

void HitUIController::configAnimation() {
    cocos2d::Node* hits = getMediator()->getHits();
    if (hits == nullptr) return;
    // One pulse is built and retained so that the same action can be stopped and run again on each
    // hit.
    if (m_pulse == nullptr) {
        m_pulse = cocos2d::Sequence::create(cocos2d::ScaleTo::create(0.03f, 1.0f), cocos2d::ScaleTo::create(0.03f, 0.7f),
                                            nullptr);
        m_pulse->retain();
    }
    // Pulses side by side on the one node showed only the newest (it sets the scale last and
    // ends last): the newest starts over from the scale the last one left.
    hits->stopAction(m_pulse);
    hits->runAction(m_pulse);
}

void HitUIController::closeHit(float) {
    if (ServerTimeManager::getInstance()->getNowTimeSec() - m_lastHitTime < kLapseSeconds) return;
    getMediator()->setVisible(false);
    m_count = 0;
    // A lapse before the player's first hit or after the boss has died does not break the run.
    if (m_begun && !m_bossDied) m_unbroken = 0;
}

void HitUIController::onBossDie(TEvent*) { m_bossDied = true; }

void HitUIController::sendMaxCombo(TEvent*) {
    // The messages carry addresses of local variables, so a listener must read the value during
    // the send and not keep the pointer.
    int32_t longest = m_maxCombo;
    TMessage::getInstance()->sendMsg(kMaxCombo, &longest);
    int32_t unbroken = m_unbroken;
    TMessage::getInstance()->sendMsg(kUnbroken, &unbroken);
}

}  // namespace fightNS
