/*
 * Keeps the guild-boss domains and the guild storage as the server last listed them, and answers
 * questions about them with the help of the config tables. Answers arrive as events carrying a
 * protobuf message: the two list answers rebuild their vector and post 908, while an encouragement
 * changes one domain in place. Reads by place or index share one bounds check, so a place left
 * over from a longer list is logged instead of read past the end.
 */
#include "game/GangDataManage.h"

#include <ctime>

#include "GuildBossInfoAnswer.pb.h"
#include "GuildEncourageAnswer.pb.h"
#include "GuildStoreListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kRefreshRedPoints = 908;

// The cast is unchecked, so M must be the message type of the id the handler is registered for. A
// null event or null data gives null, and the handlers then return without touching the stored
// lists.
template <class M>
const M* messageOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// The domains are what the last 784 listed, so a place or index outside them comes from the
// wire: it is logged and reads as no hit points, no chapter.
bool hasDomain(const std::vector<GangBossDataItem>& domains, long long index, const char* caller) {
    // The sign is tested before the cast, so a negative index never turns into a large unsigned
    // one. With three domains, 0 to 2 pass and 3 is refused.
    if (index >= 0 && static_cast<unsigned long long>(index) < domains.size()) return true;
    GameDebugger::sendLog(kLogTag, 0, "%s: domain index %lld is not among the %zu listed", caller, index,
                          domains.size());
    return false;
}
}  // namespace

GangDataManage::GangDataManage() {
    listenServerMessages(this, m_handles, {
        {784, &GangDataManage::onGuildBossInfoAnswer},
        {786, &GangDataManage::onGuildEncourageAnswer},
        {793, &GangDataManage::onGuilStoreList},
    });
}

uint32_t GangDataManage::getCurPlaceOfBossHP() const {
    // Place 1 is index 0. Widening before the subtraction keeps the lowest 32-bit value from
    // overflowing, and place 0 becomes -1, which hasDomain refuses.
    const long long index = static_cast<long long>(m_curPlace) - 1;
    return hasDomain(m_domains, index, "getCurPlaceOfBossHP") ? m_domains[static_cast<size_t>(index)].bossCurHp : 0;
}

void GangDataManage::setCurPlaceOfBossHp(uint32_t hp) {
    const long long index = static_cast<long long>(m_curPlace) - 1;
    if (hasDomain(m_domains, index, "setCurPlaceOfBossHp")) m_domains[static_cast<size_t>(index)].bossCurHp = hp;
}

uint32_t GangDataManage::getCurOpenedChapterIdByIndex(int index) const {
    return hasDomain(m_domains, index, "getCurOpenedChapterIdByIndex") ? m_domains[static_cast<size_t>(index)].openedBoss : 0;
}

int GangDataManage::getIndexByChapterIdAndPlaceId(int chapterId, int placeId) const {
    const tagGangBossPlaceSet* row = tables().m_GangBossPlaceSet.getDataById(placeId);
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "getIndexByChapterIdAndPlaceId: no place %d", placeId);
        return -1;
    }
    return gangBossChapterIndex(*row, chapterId);
}

bool GangDataManage::isPlaceOpen(int domainId) const {
    const tagGangBossPlaceSet* row = tables().m_GangBossPlaceSet.getDataById(domainId);
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "isPlaceOpen: no row %d", domainId);
        return false;
    }
    const time_t now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    // The seconds come from the server clock, but the weekday is worked out in the time zone of
    // the device.
    tm local{};
    localtime_r(&now, &local);
    // The row must have openDayFrom no later than openDayTo. With 1 to 3, Tuesday (2) is open and
    // Sunday (0) is closed.
    return row->openDayFrom <= local.tm_wday && local.tm_wday <= row->openDayTo;
}

bool GangDataManage::isNeedShowGangBossRed(int guildLevel) const {
    if (m_domains.empty()) return false;
    const tagGangLevelSet* level = tables().m_GangLevelSet.getDataById(guildLevel);
    if (level == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "isNeedShowGangBossRed: no guild level %d", guildLevel);
        return false;
    }
    const uint32_t limit = static_cast<uint32_t>(level->bossTimes);
    // One domain that meets all four conditions is enough. With a limit of 3, a domain the guild
    // has attacked twice can still raise the red point, and one attacked three times cannot. The
    // cheap test for an opened boss comes first and spares the table lookup in isPlaceOpen.
    for (const GangBossDataItem& d : m_domains) {
        if (d.openedBoss != 0 && isPlaceOpen(static_cast<int>(d.domainId)) && d.guildAttackCount < limit &&
            d.attackCount > 0)
            return true;
    }
    return false;
}

bool GangDataManage::isNeddShowStoreRed(const std::string& presidentName) const {
    // For the president any stored item raises the red point, whatever its demand state. Other
    // members need an item not yet demanded and a demand chance left.
    if (GameServerData::getInstance()->getPlayerMyself()->getName() == presidentName) return !m_storage.empty();
    for (const GangStoreItem& s : m_storage)
        if (s.demanded == 0 && m_demandChance > 0) return true;
    return false;
}

void GangDataManage::onGuildBossInfoAnswer(TEvent* event) {
    const GuildBossInfoAnswer* a = messageOf<GuildBossInfoAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "onGuildBossInfoAnswer", __LINE__,
                              static_cast<int>(a->result()));
        return;
    }
    // Cleared only after the result check, so a refused answer leaves the earlier domains in
    // place. A successful one with an empty list leaves no domains, and isNeedShowGangBossRed then
    // answers false.
    m_domains.clear();
    for (const GuildBossDomainData& d : a->list()) {
        GangBossDataItem item;
        item.domainId = d.domainid();
        item.openedBossLock = d.openedbosslock();
        item.guildAttackCount = d.guildattackedbosscount();
        item.openedBoss = d.openedboss();
        item.attackCount = static_cast<int32_t>(d.attackedbosscount());
        item.encourageCount = d.encouragecount();
        item.bossHp = d.openedbosshp();
        item.bossCurHp = d.openedbosscurhp();
        item.encourageAttrIds.assign(d.encourageattrid().begin(), d.encourageattrid().end());
        item.encourageAttrValues.assign(d.encourageattrvalue().begin(), d.encourageattrvalue().end());
        m_domains.push_back(item);
    }
    // Posted after the loop, so that a listener asking for the red point finds the whole new list.
    TMessage::getInstance()->sendMsg(kRefreshRedPoints, nullptr);
}

void GangDataManage::onGuildEncourageAnswer(TEvent* event) {
    const GuildEncourageAnswer* a = messageOf<GuildEncourageAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "onGuildEncourageAnswer", __LINE__,
                              static_cast<int>(a->result()));
        return;
    }
    // The attribute lists are replaced, not added to, so the answer has to carry the full set. A
    // domain that is not listed changes nothing, and no refresh is posted because the red point
    // does not depend on encouragement.
    for (GangBossDataItem& d : m_domains) {
        if (d.domainId != a->domainid()) continue;
        d.encourageCount = a->encouragecount();
        d.encourageAttrIds.assign(a->encourageattrid().begin(), a->encourageattrid().end());
        d.encourageAttrValues.assign(a->encourageattrvalue().begin(), a->encourageattrvalue().end());
        return;
    }
}

void GangDataManage::onGuilStoreList(TEvent* event) {
    const GuildStoreListAnswer* a = messageOf<GuildStoreListAnswer>(event);
    if (a == nullptr) return;
    // The storage is replaced whatever the result, as the server expects.
    m_storage.clear();
    for (const GuildStoreItemData& d : a->list()) {
        GangStoreItem s;
        s.itemId = d.itemid();
        s.count = d.itemnum();
        s.expireTime = d.expiretime();
        s.demandCount = d.demandnum();
        s.demanded = d.isdemand();
        s.pos = d.pos();
        s.startTime = d.starttime();
        m_storage.push_back(s);
    }
    // Set before the post, because isNeddShowStoreRed reads it together with the storage. At 0, a
    // member other than the president gets no red point, however many items are undemanded.
    m_demandChance = static_cast<int32_t>(a->demandchance());
    TMessage::getInstance()->sendMsg(kRefreshRedPoints, nullptr);
}

}  // namespace fightNS
