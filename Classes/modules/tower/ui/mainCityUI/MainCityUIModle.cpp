/*
 * Turns server answers and the frame tick into changes on the city interface. Most handlers check
 * the answer and then call a Display function or the red points, and both may be missing. The boss
 * answer takes a longer path: by its type it goes to checkWorldBosses or checkCalledBoss, which
 * may set bossEffectShown, and showBossRaidEffect then copies that flag to the "boss" node. inited
 * must run before anything is heard, and the destructor undoes its registrations.
 */
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"

#include <optional>

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidRules.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "MailListAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PropBuyRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/BattleScrollAd.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/RequestLock.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"

namespace fightNS {
namespace {

constexpr int kAttrBack = 48, kQuestList = 95, kMailList = 106, kNewMail = 109, kLevelReward = 301, kBossInfo = 602;
constexpr int kFrameTick = 904;
constexpr int kPropBuy = 196;
constexpr uint32_t kStaminaResetCount = 60;

// A result other than 0 is reported and stops the handler.
template <class Answer>
const Answer* goodAnswer(TEvent* event) {
    // The cast is unchecked, so the handler must name the message class that its number carries.
    // Null means either no data or a reported error, and callers treat both as nothing to do.
    auto* answer = event != nullptr ? static_cast<const Answer*>(event->data) : nullptr;
    if (answer == nullptr) return nullptr;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return nullptr;
    }
    return answer;
}

void call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

MainCityUIModle::MainCityUIModle(MainCityRedPoint* redPoints, Display display)
    : m_redPoints(redPoints), m_display(std::move(display)) {}

// The handles point back into this object, so both buses must drop them before the members go. The
// list has to match the one in inited, number for number.
MainCityUIModle::~MainCityUIModle() {
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kAttrBack, m_attr);
    tool->removeMsg(kQuestList, m_quests);
    tool->removeMsg(kMailList, m_mails);
    tool->removeMsg(kNewMail, m_newMail);
    tool->removeMsg(kLevelReward, m_levelReward);
    tool->removeMsg(kBossInfo, m_bosses);
    TMessage::getInstance()->removeMsg(kFrameTick, m_frame);
}

void MainCityUIModle::inited() {
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kAttrBack, m_attr);
    tool->listenMsg(kQuestList, m_quests);
    tool->listenMsg(kMailList, m_mails);
    tool->listenMsg(kNewMail, m_newMail);
    tool->listenMsg(kLevelReward, m_levelReward);
    tool->listenMsg(kBossInfo, m_bosses);
    TMessage::getInstance()->listenMsg(kFrameTick, m_frame);
    // Starting from the present time keeps the first frame from counting as a day change.
    lastDayCheck = ServerTimeManager::getInstance()->getNowTimeSec();
    CommonRequest friends;
    tool->send(kFriendList, friends);
    CommonRequest rank;
    tool->send(kTowerPrevRank, rank);
}

void MainCityUIModle::onAttrBack(TEvent* event) {
    if (goodAnswer<PlayerAttrByIdAnswer>(event)) call(m_display.onStrengthReset);
}

void MainCityUIModle::onQuestListBack(TEvent* event) {
    if (goodAnswer<QuestListAnswer>(event)) call(m_display.playTaskFinishAnimation);
}

void MainCityUIModle::onMailListBack(TEvent* event) {
    const MailListAnswer* mails = goodAnswer<MailListAnswer>(event);
    if (mails != nullptr && m_redPoints != nullptr) m_redPoints->initMailNotify(*mails);
}

void MainCityUIModle::onNewMailBack(TEvent* event) {
    if (goodAnswer<CommonAnswer>(event) && m_redPoints != nullptr) m_redPoints->enableMailRedPoint();
}

void MainCityUIModle::onLevelRewardBack(TEvent*) { call(m_display.checkIsShowTheLevelRewardBtn); }

void MainCityUIModle::onBossInfoAnswer(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<const BossRaidInfoAnswer*>(event->data) : nullptr;
    // Once the marker is lit, later answers are dropped here, so they neither put it out nor
    // announce the called boss again.
    if (answer == nullptr || bossEffectShown) return;
    if (answer->type() == 1) checkWorldBosses(*answer);
    else checkCalledBoss(*answer);
    showBossRaidEffect();
}

// Lights the marker for the first row that opens within 300 seconds or is already open and not in
// state 1. With now at 1000, a start of 1250 qualifies and a start of 1301 is passed over. A boss
// the answer does not list counts only while its start is still ahead.
void MainCityUIModle::checkWorldBosses(const BossRaidInfoAnswer& answer) {
    const unsigned long long now = ServerTimeManager::getInstance()->getNowTimeSecWithTimezone();
    const auto& bosses = GameConfigData::getInstance()->m_WorldBossSet;
    for (int i = 0; i < bosses.getCount(); ++i) {
        const tagWorldBossSet& row = bosses.getData()[i];
        const std::optional<int64_t> opens = worldBossStartTime(fieldText(row.startTime), static_cast<int64_t>(now));
        if (!opens || *opens < 0) continue;
        const auto start = static_cast<unsigned long long>(*opens);
        if (start > now + kBossNoticeLead) continue;
        int listed = -1;
        for (int k = 0; k < answer.id_size(); ++k)
            if (answer.id(k) == static_cast<uint32_t>(row.id)) {
                listed = k;
                break;
            }
        if (listed >= 0) {
            // The ids and states are parallel lists; a missing state reads as 0, which lights the
            // marker.
            const uint32_t state = listed < answer.state_size() ? answer.state(listed) : 0;
            if (state == 1) continue;
            bossEffectShown = true;
            return;
        }
        if (now < start) {
            bossEffectShown = true;
            return;
        }
    }
}

// Does two separate things: announces the boss last called, unless the call screen is open, and
// lights the marker if some entry is in state 2, whichever boss that is.
void MainCityUIModle::checkCalledBoss(const BossRaidInfoAnswer& answer) {
    const bool callScreenOpen = TowerMediatorManager::getInstance()->getMediator(kCallBossScreen, false) != nullptr;
    if (!callScreenOpen && m_display.calledBoss) {
        const CallBossData& called = m_display.calledBoss();
        for (int k = 0; k < answer.id_size(); ++k) {
            if (answer.id(k) != called.bossId) continue;
            const tagSummonBossSet* row = GameConfigData::getInstance()->m_SummonBossSet.getDataById(static_cast<int>(called.bossId));
            // The join counts run parallel to the ids but may be shorter, and without a count
            // there is no notice. With a limit of 10, a count of 9 still announces the boss and 10
            // does not.
            const bool joined = k < answer.playerjoinnum_size();
            if (row != nullptr && joined && answer.playerjoinnum(k) < static_cast<uint32_t>(row->joinLimit) &&
                m_display.worldBossAdNotify)
                m_display.worldBossAdNotify(60, 2, called.name, called.bossId);
            break;
        }
    }
    for (int k = 0; k < answer.state_size(); ++k)
        if (answer.state(k) == 2) bossEffectShown = true;
}

void MainCityUIModle::showBossRaidEffect() {
    // The node is looked up anew on every call, so no pointer to it can go stale here.
    cocos2d::Node* boss = m_redPoints != nullptr ? m_redPoints->nodeIn(MainCityRedPoint::kMainLayer, "boss") : nullptr;
    if (boss != nullptr) boss->setVisible(bossEffectShown);
}

void MainCityUIModle::onFrame(TEvent*) {
    ServerTimeManager* clock = ServerTimeManager::getInstance();
    if (clock->isToday(lastDayCheck)) return;
    // The new time is stored before the level check, so the next frame sees today again and the
    // check runs once per day change.
    lastDayCheck = clock->getNowTimeSec();
    NewBieManager::getInstance()->OnLevelUp();
}

void MainCityUIModle::onPropBuyCall(RequestLock& lock, int propId) {
    PropBuyRequest request;
    request.set_id(static_cast<uint32_t>(propId));
    request.set_count(kStaminaResetCount);
    lock.send(kPropBuy, request);
}

}  // namespace fightNS
