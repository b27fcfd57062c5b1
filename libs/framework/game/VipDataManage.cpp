/*
 * Keeps the VIP score and the taken-gift flags in step with the server. A per-frame call adds up
 * frame time and, once the poll interval is passed, sends the two requests; the answers arrive in
 * handlers that overwrite the stored values, and the getters read what was stored last. The VIP
 * data answer also steers the poll: it sets the next interval and raises m_stopped at the daily
 * cap, which the following frame turns into a pause.
 */
#include "game/VipDataManage.h"

#include "CommonRequest.pb.h"
#include "GrowthRules.h"
#include "VipGetFlagAnswer.pb.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipOnlineTimeNotify.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kVipDataRequest = 352;
constexpr int kVipFlagRequest = 190;
constexpr int kVipDataUpdated = 358;
constexpr int kVipUiRow = 29;
constexpr uint32_t kFirstPollInterval = 600;

// Returns the answer only when it is present and its result is 0, else null, so a failed answer
// leaves the stored flags as they were. The cast is unchecked: M must be the message type carried
// by the id the handler is registered for.
template <class M>
const M* okMessage(TEvent* event) {
    const M* m = event == nullptr ? nullptr : static_cast<const M*>(event->data);
    return m != nullptr && m->result() == 0 ? m : nullptr;
}
}  // namespace

VipDataManage::VipDataManage() {
    listenServerMessages(this, m_handles, {
        {349, &VipDataManage::answerVipData},
        {191, &VipDataManage::onVipFlagCallBack},
        {189, &VipDataManage::onGetSpecialCallBack},
        {351, &VipDataManage::onBuyVipGiftCallBack},
    });
    m_pollCall = EnterFrameManager::createCall();
    m_pollCall->callBack = [this](float dt) { onEnterFrame(dt); };
    m_pollCall->start();
}

VipDataManage::~VipDataManage() { EnterFrameManager::releaseCall(m_pollCall); }

bool VipDataManage::isPolling() const { return !m_pollCall->m_isPause; }

void VipDataManage::requestVipData() {
    CommonRequest request;
    ServerTool::getInstance()->send(kVipDataRequest, request);
    ServerTool::getInstance()->send(kVipFlagRequest, request);
}

// Puts back the interval of 600 and lets the next good VIP data answer count as the first again.
// The frame call is not restarted here, so a poll that onEnterFrame has already paused stays
// quiet.
void VipDataManage::clear() {
    m_dailyScore = 0;
    m_elapsed = 0.0;
    m_exp = 0;
    m_vipGiftFlags = 0;
    m_freeGiftFlags = 0;
    m_answersSeen = 0;
    m_pollInterval = kFirstPollInterval;
    m_stopped = false;
}

// Levels below 1 are refused before the cast, which would turn -1 into 4294967295.
bool VipDataManage::isTheVipLevelHaveGet(int level) const {
    return level >= 1 && vipGiftTaken(m_vipGiftFlags, static_cast<uint32_t>(level));
}

bool VipDataManage::isTheFreeVipLevelHaveGet(int level) const {
    return level >= 1 && vipGiftTaken(m_freeGiftFlags, static_cast<uint32_t>(level));
}

int VipDataManage::isNeedPromptTip() const {
    return firstUntakenVipGift(m_vipGiftFlags, GameServerData::getInstance()->getPlayerMyself()->getVipLevel());
}

int VipDataManage::isNeedPromptFreeGiftTip() const {
    return firstUntakenVipGift(m_freeGiftFlags, GameServerData::getInstance()->getPlayerMyself()->getVipLevel());
}

void VipDataManage::onEnterFrame(float dt) {
    m_elapsed += dt;
    if (m_stopped) {
        m_pollCall->pause();
        return;
    }
    // The test is strict: with an interval of 600, an elapsed time of exactly 600 waits for one
    // more frame.
    if (m_elapsed <= m_pollInterval) return;
    const tagUISet* uiset = GameConfigData::getInstance()->m_UISet.getDataById(kVipUiRow);
    if (uiset == nullptr) {
        // Without its row the poll cannot know the VIP functions are open: it ends, said once.
        GameDebugger::sendLog(kLogTag, 0, "vip poll: no UISet row %d, the poll ends", kVipUiRow);
        m_stopped = true;
        return;
    }
    requestVipData();
    // Counting restarts at the send, not at the answer, so the frames in between send nothing
    // more; time beyond the interval is dropped, not carried over.
    m_elapsed = 0.0;
}

void VipDataManage::answerVipData(TEvent* event) {
    const VipOnlineTimeNotify* n = event == nullptr ? nullptr : static_cast<const VipOnlineTimeNotify*>(event->data);
    if (n == nullptr) return;
    if (n->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "answerVipData", __LINE__, static_cast<int>(n->result()));
        return;
    }
    m_exp = static_cast<int32_t>(n->score());
    // Only the first good answer after construction or clear() copies the score and the VIP level
    // into the player's screen values; later ones leave them alone.
    if (m_answersSeen == 0) {
        PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
        player->m_screenValues[5] = static_cast<int32_t>(n->score());
        player->m_screenValues[3] = static_cast<int32_t>(player->getVipLevel());
        ++m_answersSeen;
    }
    m_pollInterval = vipRefreshPeriod(n->ts());
    m_dailyScore = n->daily_score();
    if (m_dailyScore >= kDailyScoreCap) m_stopped = true;
    TMessage::getInstance()->sendMsg(kVipDataUpdated, nullptr);
}

void VipDataManage::onVipFlagCallBack(TEvent* event) {
    const VipGetFlagAnswer* a = okMessage<VipGetFlagAnswer>(event);
    if (a == nullptr) return;
    m_vipGiftFlags = a->rewardflag();
    m_freeGiftFlags = a->flag();
}

void VipDataManage::onGetSpecialCallBack(TEvent* event) {
    const VipGetGiftAnswer* a = okMessage<VipGetGiftAnswer>(event);
    if (a != nullptr) m_freeGiftFlags = a->buyflag();
}

void VipDataManage::onBuyVipGiftCallBack(TEvent* event) {
    const VipGetGiftAnswer* a = okMessage<VipGetGiftAnswer>(event);
    if (a != nullptr) m_vipGiftFlags = a->buyflag();
}

}  // namespace fightNS
