/*
 * Keeps the player's pet catalogue, pet pieces and pet bosses in step with the server and derives
 * the red points from them. initPetData fills the catalogue from the configuration table and then
 * asks for the two lists; the answers arrive later in the handlers, which mark owned pets and
 * replace the bosses. While the refresh call runs, playEnterFrame repeats both requests. The
 * handlers write their state before they post a local message, so listeners can read the new
 * values.
 */
#include "game/PetManage.h"

#include <algorithm>

#include "CommonRequest.pb.h"
#include "GrowthRules.h"
#include "ListBagAnswer.pb.h"
#include "PetDealerListAnswer.pb.h"
#include "PetListAnswer.pb.h"
#include "RenownRewardInitAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kPetListRequest = 725, kPetBossListRequest = 731;
constexpr int kPetRedPoints = 912, kPetListUpdated = 378, kPetBossListUpdated = 379;
constexpr uint32_t kPetPieceBag = 12;
constexpr int kPetBossUiRow = 54;

template <class M>
const M* messageOf(TEvent* event) {
    // The cast is unchecked: the message id a handler is registered for decides the payload type,
    // so M must match that id.
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

void post(int id) { TMessage::getInstance()->sendMsg(id, nullptr); }

GameConfigData& tables() { return *GameConfigData::getInstance(); }
}  // namespace

PetManage::PetManage() {
    m_refreshCall = EnterFrameManager::createCall();
    // The callback holds a bare pointer to this object, so the destructor has to release the call
    // before the object is gone.
    m_refreshCall->callBack = [this](float dt) { playEnterFrame(dt); };
    listenServerMessages(this, m_handles, {
        {27, &PetManage::onListBag},
        {726, &PetManage::onPetListBack},
        {732, &PetManage::onPetBossListBack},
        {745, &PetManage::onFameListBack},
    });
}

PetManage::~PetManage() { EnterFrameManager::releaseCall(m_refreshCall); }

void PetManage::sendRefreshRequests() {
    CommonRequest request;
    ServerTool::getInstance()->send(kPetListRequest, request);
    ServerTool::getInstance()->send(kPetBossListRequest, request);
}

void PetManage::initPetData() {
    // Emptying first keeps a repeated call from listing pets twice. It also pauses the refresh,
    // which is started again at the end.
    clear();
    const ResMapTempete<tagPetSet>& table = tables().m_PetSet;
    for (int i = 0; i < table.getCount(); ++i) {
        const tagPetSet& r = table.getData()[i];
        // A row that is not shown never enters the catalogue, so onPetListBack skips that pet even
        // if the server lists it.
        if (r.shown == 0) continue;
        PetInfo pet;
        pet.id = r.id;
        pet.name = recordText(r.name);
        pet.type = r.type;
        pet.quality = r.quality;
        pet.configurable = r.configurable;
        // The index runs over the two-slot arrays of PetInfo, so petAttrCount must not exceed
        // kAttrSlots. These are table values, which the server's answer overwrites for owned pets.
        for (int a = 0; a < petAttrCount(r); ++a) {
            pet.attrIds[a] = r.attrs[a].type;
            pet.attrValues[a] = r.attrs[a].value;
        }
        m_pets.push_back(pet);
    }
    // Asked for after the catalogue is filled, because the pet answer only updates entries that
    // already exist.
    sendRefreshRequests();
    m_countdown = kRefreshSeconds;
    m_refreshCall->start();
}

void PetManage::clear() {
    m_totalFc = 0;
    m_pets.clear();
    m_refreshCall->pause();
}

bool PetManage::isRefreshRunning() const { return !m_refreshCall->m_isPause; }

void PetManage::playEnterFrame(float dt) {
    m_countdown -= dt;
    if (m_countdown > 0.0f) return;
    sendRefreshRequests();
    // The countdown restarts at the full period and drops any overshoot: a long frame that takes
    // it from 0.01 to -0.49 still sends one round of requests and then waits 15 s again.
    m_countdown = kRefreshSeconds;
}

// The pointer leads into m_pets. Rebuilding the list invalidates it, and the sort in onPetListBack
// can leave it on a different pet, so it should not be kept across messages.
PetInfo* PetManage::getPetById(int id) {
    for (PetInfo& p : m_pets)
        if (p.id == id) return &p;
    return nullptr;
}

int PetManage::getPetNumByType(int type) const {
    return static_cast<int>(std::count_if(m_pets.begin(), m_pets.end(), [&](const PetInfo& p) { return p.type == type; }));
}

int PetManage::getOwnPetNumByType(int type) const {
    return static_cast<int>(
        std::count_if(m_pets.begin(), m_pets.end(), [&](const PetInfo& p) { return p.type == type && p.owned == 1; }));
}

int PetManage::getMaxLevelByPetId(int id) const { return petMaxLevel(tables().m_PetUpgradeSet, id); }

int PetManage::getPieceNumById(int itemId) const {
    uint32_t n = 0;
    // An item may be spread over several stacks, so the counts are added up; an item without a
    // stack gives 0.
    for (const auto& [index, stack] : m_pieces)
        if (stack.itemId == static_cast<uint32_t>(itemId)) n += stack.count;
    return static_cast<int>(n);
}

int PetManage::heldCount(int itemId) const {
    // Pet pieces are counted from the copy kept here, everything else from the general bag.
    if (isPetBagItem(itemId)) return getPieceNumById(itemId);
    return GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(itemId, 1);
}

// Looks for the first pet that can be raised or activated with the items held. The result is also
// stored in m_petRed, which checkMainCityRedPoint reads, so after a call with a type the stored
// flag speaks for that type alone.
bool PetManage::checkPetRedPoint(int type) {
    m_petRed = false;
    auto holdsAll = [this](const tagPetMaterial* items, int count) {
        // One item short is enough to fail: 4 held of 5 needed gives false. An empty list gives
        // true.
        for (int i = 0; i < count; ++i)
            if (heldCount(items[i].itemId) < items[i].count) return false;
        return true;
    };
    for (const PetInfo& pet : m_pets) {
        if (type != 0 && pet.type != type) continue;
        if (pet.owned == 1) {
            // A pet at its top level cannot be raised, so its materials do not count.
            if (pet.degree >= getMaxLevelByPetId(pet.id)) continue;
            // The items to compare stand in the row of the pet's present degree.
            const tagPetUpgradeSet* row = tables().m_PetUpgradeSet.getDataByIdAndLevel(pet.id, pet.degree);
            if (row == nullptr) {
                GameDebugger::sendLog(kLogTag, 0, "checkPetRedPoint: no upgrade row %d %d", pet.id, pet.degree);
                continue;
            }
            m_petRed = holdsAll(row->items, petUpgradeItemCount(*row));
        } else {
            const tagPetSet* row = tables().m_PetSet.getDataById(pet.id);
            if (row == nullptr) {
                GameDebugger::sendLog(kLogTag, 0, "checkPetRedPoint: no pet row %d", pet.id);
                continue;
            }
            m_petRed = holdsAll(row->activateItems, petActivateItemCount(*row));
        }
        // Without this break the next pet would overwrite a positive result.
        if (m_petRed) break;
    }
    return m_petRed;
}

// Returns null when the battle uid is not among the present bosses. The pointer leads into
// m_bosses and ends with the next boss list.
PetBossData* PetManage::getBattleBossData() {
    for (PetBossData& b : m_bosses)
        if (b.uid == m_battleUid) return &b;
    return nullptr;
}

int PetManage::getMonsterIdFromMapId(unsigned mapId) const {
    const tagMapSet* row = tables().m_MapSet.getDataById(static_cast<int>(mapId));
    return row == nullptr ? 0 : row->bossId;
}

void PetManage::onListBag(TEvent* event) {
    const ListBagAnswer* a = messageOf<ListBagAnswer>(event);
    // The same message carries the other bags too; only the pet piece bag belongs here.
    if (a == nullptr || a->bagtype() != kPetPieceBag) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The answer replaces the whole bag, so stacks it no longer lists disappear. The key is the
    // position in the answer.
    m_pieces.clear();
    for (int i = 0; i < a->item_size(); ++i) {
        const uint32_t index = static_cast<uint32_t>(i);
        m_pieces[index] = PetItemData{a->item(i).id(), a->item(i).num(), index};
    }
    // The pieces must be stored by now, since the check counts them.
    if (checkPetRedPoint(0)) post(kPetRedPoints);
}

void PetManage::onPetListBack(TEvent* event) {
    const PetListAnswer* a = messageOf<PetListAnswer>(event);
    if (a == nullptr) return;
    m_totalFc = static_cast<int32_t>(a->fc());
    m_petRed = false;
    for (const PetData& d : a->pet_list()) {
        PetInfo* pet = getPetById(static_cast<int>(d.id()));
        if (pet == nullptr) continue;
        pet->owned = 1;
        pet->degree = static_cast<int32_t>(d.degree());
        pet->fightingCapacity = static_cast<int32_t>(d.fc());
        // Attributes beyond the second are dropped, as PetInfo has no room for them.
        const int attrs = std::min(d.attr_size(), PetInfo::kAttrSlots);
        for (int j = 0; j < attrs; ++j) {
            pet->attrIds[j] = static_cast<int32_t>(d.attr(j).id());
            pet->attrValues[j] = petAttrShown(d.attr(j));
        }
    }
    // Puts the higher quality first. std::sort does not keep the order of pets of equal quality.
    std::sort(m_pets.begin(), m_pets.end());
    post(kPetRedPoints);
    post(kPetListUpdated);
}

void PetManage::onPetBossListBack(TEvent* event) {
    const PetDealerListAnswer* a = messageOf<PetDealerListAnswer>(event);
    if (a == nullptr) return;
    m_bosses.clear();
    m_bossRed = false;
    for (const PetDealerData& d : a->dealer_list()) {
        PetBossData b;
        b.configId = static_cast<int32_t>(d.config_id());
        b.uid = static_cast<int32_t>(d.uid());
        b.curHp = static_cast<int32_t>(d.cur_hp());
        b.escapeTime = static_cast<int32_t>(d.escape_ts());
        b.fightingCapacity = static_cast<int32_t>(d.fc());
        b.attrs.assign(d.attr().begin(), d.attr().end());
        m_bosses.push_back(b);
    }
    m_autoRefreshTime = static_cast<int32_t>(a->auto_refresh_ts());
    m_manualRefreshCount = static_cast<int32_t>(a->manual_refresh_count());
    m_actionValue = static_cast<int32_t>(a->action_value());
    m_actionBuyUsed = static_cast<int32_t>(a->action_buy_used());
    m_actionRecoverTime = static_cast<int32_t>(a->action_revert_ts());
    m_rewardId = static_cast<int32_t>(a->reward_id());
    m_rewardCount = static_cast<int32_t>(a->reward_get_count());
    // The boss red point is considered only with a boss on offer and some action value left.
    if (!m_bosses.empty() && m_actionValue != 0) {
        const tagUISet* row = tables().m_UISet.getDataById(kPetBossUiRow);
        if (row == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "onPetBossListBack: no UISet row %d", kPetBossUiRow);
            return;
        }
        const PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
        // The sign of daysDiff is turned round, so a result of -3 counts as an age of 3 days
        // against openDays.
        const int age = -ServerTimeManager::getInstance()->daysDiff(player->m_createTime);
        if (age >= row->openDays) m_bossRed = true;
        post(kPetRedPoints);
    }
    post(kPetBossListUpdated);
}

void PetManage::onFameListBack(TEvent* event) {
    const RenownRewardInitAnswer* a = messageOf<RenownRewardInitAnswer>(event);
    if (a == nullptr) return;
    const uint32_t renown = GameServerData::getInstance()->getPlayerMyself()->getFameNum();
    m_fameRed = false;
    const int32_t level = static_cast<int32_t>(a->reward_level());
    const ResMapTempete<tagPetFameSet>& table = tables().m_PetFameSet;
    int qualifying = 0;
    for (int i = 0; i < table.getCount(); ++i) {
        const tagPetFameSet& r = table.getData()[i];
        // Both level bounds are inclusive, and the fame must reach the row's value.
        if (r.minLevel <= level && level <= r.maxLevel && renown >= static_cast<uint32_t>(r.fame)) ++qualifying;
    }
    // Numbers are compared, not reward ids: three qualifying rows against two claimed rewards
    // light the point, three against three do not.
    if (qualifying > a->got_reward_size()) {
        m_fameRed = true;
        post(kPetRedPoints);
    }
}

}  // namespace fightNS
