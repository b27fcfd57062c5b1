/*
 * Keeps the henchman data up to date through a chain of messages: initDatas() asks for the
 * henchmen bag, the bag answer refills the item counts and asks for the henchman list, and the
 * list answer rebuilds the owned and full lists and has local 1211 posted. Both lists point into
 * record pools refilled in place, and an owned henchman with a table row is the same record in
 * both. The current henchman is an index into the full list. Compose and mixture answers are
 * applied to what m_composeTarget and m_drinking hold when they arrive.
 */
#include "game/MercenaryManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "CommonAnswer.pb.h"
#include "ComposeAnswer.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "MaChaiComposeRequest.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiListRequest.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "MaChaiUpgradeAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "game/UtilTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr uint32_t kHenchmenBag = 9;
// Request numbers; the constructor listens for each answer at the number one higher, such as 27
// for request 26.
constexpr int kListBag = 26, kMaChaiList = 163, kCompose = 155, kDrink = 157, kQuality = 171, kProtect = 161;
// Local messages this class posts; the two on the next line are local messages it listens for.
constexpr int kListArrived = 1211, kBagCounts = 1218, kComposed = 1221, kSupportSaved = 1225, kMixtureDrunk = 1232;
constexpr int kGameEntered = 4, kSweepEnded = 315;
constexpr int kTimeLimitedKind = 5;
constexpr int kTopLevel = 110;  // the experience table's last row
constexpr int kFrameTag = 100;

bool inRange(int id, int low, int high) { return id >= low && id <= high; }
// The three id ranges include both ends and do not overlap, so the order in which callers test
// them does not matter.
bool isChip(int id) { return inRange(id, 78101, 78299); }
bool isMixture(int id) { return inRange(id, 91000, 91999); }
bool isBagEquip(int id) { return inRange(id, 92000, 98999); }

template <class M>
const M* messageOf(TEvent* event) {
    // The cast is unchecked: M must be the type that the message number delivers, or the fields
    // read are garbage.
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

// A failed answer goes to the error report; true when the answer may be applied.
template <class M>
const M* okAnswer(TEvent* event) {
    // Null covers both a missing payload and a refused answer, but only the refusal is reported.
    // The result points at the event's own data.
    const M* m = messageOf<M>(event);
    if (m == nullptr) return nullptr;
    if (m->result() != 0) {
        UtilTool::logOutError(static_cast<int>(m->result()));
        return nullptr;
    }
    return m;
}

GameConfigData& tables() { return *GameConfigData::getInstance(); }
}  // namespace

MercenaryManager* MercenaryManager::getInstance() {
    static MercenaryManager* instance = new MercenaryManager();
    return instance;
}

MercenaryManager::MercenaryManager()
    : m_reloadHandle(this, &MercenaryManager::onReloadGame), m_cleanHandle(this, &MercenaryManager::onCleanDone) {
    listenServerMessages(this, m_handles, {
        {164, &MercenaryManager::onMercenaryListBack},
        {27, &MercenaryManager::onBagItemsBack},
        {156, &MercenaryManager::onComposeBack},
        {158, &MercenaryManager::onDrinkMixtureBack},
        {160, &MercenaryManager::onUpgradeStarBack},
        {172, &MercenaryManager::onUpgradeQualityBack},
        {162, &MercenaryManager::onMercenaryProtectBack},
    });
    // Entering the game clears both load flags, so the next initDatas() asks the server again; the
    // end of a sweep calls initDatas() itself.
    TMessage::getInstance()->listenMsg(kGameEntered, m_reloadHandle);
    TMessage::getInstance()->listenMsg(kSweepEnded, m_cleanHandle);
}

// Has three outcomes: the first call after a game entry sends the bag request, a call while the
// list is still on its way does nothing, and a call with the list loaded only posts the news. A
// caller that needs fresh counts from the server has to use sendGetBagItemsReq().
void MercenaryManager::initDatas() {
    if (m_bagRequested) {
        // Callers set their waiting flag after this call, so the news must not come inside it.
        if (m_listLoaded) postListArrived();
        return;
    }
    sendGetBagItemsReq();
    m_bagRequested = true;
}

void MercenaryManager::postListArrived() {
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(
        [] { TMessage::getInstance()->sendMsg(kListArrived, nullptr); });
}

// The pool holds pointers, so growing it moves no record and old addresses stay good. A record
// belongs to a position in the answer, not to a henchman: if the server sends A, B and later B, A,
// a pointer kept to the first record then shows B. Look a henchman up again by id after each list
// answer.
_MercenaryInfo* MercenaryManager::ownedRecord(size_t index) {
    while (m_ownedRecords.size() <= index) m_ownedRecords.push_back(std::make_unique<_MercenaryInfo>());
    _MercenaryInfo* h = m_ownedRecords[index].get();
    *h = _MercenaryInfo();
    return h;
}

// Keyed by id, unlike the owned pool, so a henchman gets the same record each time; its old
// contents are wiped first.
_MercenaryInfo* MercenaryManager::tableRecord(int configId) {
    std::unique_ptr<_MercenaryInfo>& slot = m_tableRecords[configId];
    if (!slot) slot = std::make_unique<_MercenaryInfo>();
    *slot = _MercenaryInfo();
    return slot.get();
}

namespace {
// Name, avatar, head icon and model from the henchman and avatar rows; false without the
// henchman row.
bool fillFromRows(_MercenaryInfo& h, int configId) {
    // Set before the row lookup, so that a henchman without a row can still be found by its id.
    h.configId = configId;
    const tagMaChaiSet* row = tables().m_MaChaiSet.getDataById(configId);
    if (row == nullptr) return false;
    h.name = recordText(row->name);
    h.avatarId = row->avatarId;
    // A missing avatar row leaves the icon and model empty but still counts as success.
    if (const tagAvatarResSet* avatar = tables().m_AvatarResSet.getDataById(row->avatarId)) {
        h.headIcon = recordText(avatar->icon);
        // The detail screen's figure: without it the screen asks for a role of no name.
        const std::string model = recordText(avatar->model);
        if (!model.empty()) h.modelFile = "role/" + model + ".mobile";
    }
    return true;
}
}  // namespace

// Reads the henchman's equipment from m_equipments, which therefore has to be filled before this
// is called.
void MercenaryManager::fillOwned(_MercenaryInfo& h, const MaChaiData& d) {
    const int id = static_cast<int>(d.id());
    if (!fillFromRows(h, id)) GameDebugger::sendLog(kLogTag, 0, "onMercenaryListBack: henchman %d has no row", id);
    h.ownership = 0;
    h.state = static_cast<int32_t>(d.state());
    h.level = static_cast<int32_t>(d.lv());
    h.star = static_cast<int32_t>(d.star_lv());
    h.quality = static_cast<int32_t>(d.quality());
    h.trainLevel = static_cast<int32_t>(d.quality_lv());
    // The list carries the experience in all; these screens count it from the level's start,
    // as a mixture drunk does, so it is told against the next level's need.
    int64_t exp = d.levelexp();
    // Takes off the need of each level already passed. At level 3, with needs of 100 and 200 for
    // levels 1 and 2, a total of 350 leaves 50. The sum is 64-bit, and the clamp below turns a
    // total short of the level's start into 0.
    for (int level = 1; level < h.level && level <= kTopLevel; ++level) exp -= m_helper.getRequiredExpByQuality(level, h.quality);
    h.exp = static_cast<int32_t>(std::clamp<int64_t>(exp, 0, INT32_MAX));
    h.expToNext = m_helper.getRequiredExpByQuality(h.level, h.quality);
    const std::vector<int> equipment = getEquipArrayByID(id);
    const _MercenaryAttr a = m_helper.getAttr(id, h.level, h.star, h.quality, h.trainLevel, &equipment);
    h.attrs[0] = static_cast<int32_t>(a.hp);
    h.attrs[1] = static_cast<int32_t>(a.attack);
    h.attrs[2] = static_cast<int32_t>(a.defence);
    h.fightingCapacity = m_helper.getFightCapacity(id, h.level, h.star, h.quality, h.trainLevel, &equipment);
}

void MercenaryManager::onMercenaryListBack(TEvent* event) {
    const MaChaiListAnswer* a = messageOf<MaChaiListAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        // A refused list keeps the lists, but whoever waits for them still hears of it.
        UtilTool::logOutError(static_cast<int>(a->result()));
        postListArrived();
        return;
    }
    // Must be read before the lists are cleared: m_current is only an index, and the rebuilt list
    // may hold another henchman there.
    const int current = currentId();
    m_owned.clear();
    m_all.clear();
    m_equipments.clear();
    // A separate pass, because fillOwned() needs the equipment for its attributes. Empty slots are
    // skipped but the slot number is kept: equipment 92001, 0, 92005 is stored as the pairs (0,
    // 92001) and (2, 92005).
    for (const MaChaiData& d : a->data()) {
        const int id = static_cast<int>(d.id());
        for (int slot = 0; slot < d.equip_size(); ++slot)
            if (d.equip(slot) != 0) m_equipments.emplace(id, _EquipPair{slot, static_cast<int32_t>(d.equip(slot))});
    }
    for (const MaChaiData& d : a->data()) {
        // The current size is the next free pool position, so the record has to be fetched before
        // the push below.
        _MercenaryInfo* h = ownedRecord(m_owned.size());
        fillOwned(*h, d);
        m_owned.push_back(h);
    }
    // Needs m_owned complete, since the lookup searches it. A held henchman enters m_all as its
    // owned record, so a change made through one list shows in the other; the rest get a table
    // record marked as not owned. An owned henchman without a table row is in m_owned only.
    forEachRecord(tables().m_MaChaiSet, [&](const tagMaChaiSet& row) {
        if (_MercenaryInfo* held = getMercenaryInfo(row.id)) {
            m_all.push_back(held);
            return true;
        }
        _MercenaryInfo* h = tableRecord(row.id);
        fillFromRows(*h, row.id);
        h->ownership = 1;
        m_all.push_back(h);
        return true;
    });
    // Finds the former henchman at its new index, or leaves no current one if its id is gone.
    updateIterator(current);
    m_listLoaded = true;
    postListArrived();
}

void MercenaryManager::sendGetBagItemsReq() {
    ListBagRequest r;
    r.set_bagtype(kHenchmenBag);
    ServerTool::getInstance()->send(kListBag, r);
}

void MercenaryManager::sendGetMercenaryListReq() {
    MaChaiListRequest r;
    r.set_id(0);
    ServerTool::getInstance()->send(kMaChaiList, r);
}

// Does not touch m_composeTarget, from which onComposeBack() names the result, so the caller has
// to set that itself.
void MercenaryManager::sendComposeReq(int configId) {
    MaChaiComposeRequest r;
    r.set_id(static_cast<uint32_t>(configId));
    ServerTool::getInstance()->send(kCompose, r);
}

_MercenaryInfo* MercenaryManager::current() const { return m_current < m_all.size() ? m_all[m_current] : nullptr; }

void MercenaryManager::sendDrinkExpMixture(int mixtureId) {
    // The handler of the answer learns the mixture from here alone, so the last one asked for is
    // the one counted down and applied.
    m_drinking = mixtureId;
    GameDebugger::sendLog(kLogTag, 0, "Drink Mixture Type: %d", mixtureId);
    const _MercenaryInfo* h = current();
    if (h == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "sendDrinkExpMixture: no current henchman");
        return;
    }
    MaChaiUpgradeRequest r;
    r.set_id(static_cast<uint32_t>(h->configId));
    r.set_propid(static_cast<uint32_t>(mixtureId));
    ServerTool::getInstance()->send(kDrink, r);
}

void MercenaryManager::sendUpgradeQualityReq(int configId) {
    MaChaiUpgradeRequest r;
    r.set_id(static_cast<uint32_t>(configId));
    r.set_propid(0);
    ServerTool::getInstance()->send(kQuality, r);
}

// This class only reads m_support; callers arrange the slots before they send them.
void MercenaryManager::sendMercenaryProtectReq() {
    MaChaiPlayRequest r;
    for (int32_t id : m_support) r.add_id(static_cast<uint32_t>(id));
    ServerTool::getInstance()->send(kProtect, r);
}

// The id's range picks the map: 91005 is looked up among the mixtures. An id outside the ranges
// gives 0, and so does a time-limited item, which is kept in m_timeLimited instead.
int MercenaryManager::getChipCount(int itemId) const {
    if (isChip(itemId)) return GetWithDefault(m_chips, itemId, 0);
    if (isMixture(itemId)) return GetWithDefault(m_mixtures, itemId, 0);
    if (isBagEquip(itemId)) return GetWithDefault(m_bagEquips, itemId, 0);
    return 0;
}

_MercenaryInfo* MercenaryManager::getMercenaryInfo(int configId) const {
    for (_MercenaryInfo* h : m_owned)
        if (h->configId == configId) return h;
    return nullptr;
}

_MercenaryInfo* MercenaryManager::getMercenaryInfoInAll(int configId) const {
    for (_MercenaryInfo* h : m_all)
        if (h->configId == configId) return h;
    return nullptr;
}

void MercenaryManager::updateIterator(int configId) {
    // Set to the list's size first, which current() reads as no henchman, so an unknown id ends
    // the selection instead of keeping the old one.
    m_current = m_all.size();
    for (size_t i = 0; i < m_all.size(); ++i) {
        if (m_all[i]->configId == configId) {
            m_current = i;
            return;
        }
    }
}

int MercenaryManager::currentId() const {
    const _MercenaryInfo* h = current();
    return h != nullptr ? h->configId : -1;
}

// An id of 0 matches any free slot, so pass real henchman ids only.
bool MercenaryManager::isInSupport(int configId) const {
    return std::find(std::begin(m_support), std::end(m_support), configId) != std::end(m_support);
}

// Runs over the owned henchmen, so an id in a support slot that is not owned adds nothing.
int MercenaryManager::getTotalCapacity() const {
    int total = 0;
    for (const _MercenaryInfo* h : m_owned)
        if (isInSupport(h->configId)) total += h->fightingCapacity;
    return total;
}

// True only when an opened slot is empty and some owned henchman is free to fill it, as one
// without the other gives the player nothing to do.
bool MercenaryManager::hasEmptySupportSlot() const {
    const uint32_t level = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    bool freeSlot = false;
    for (int i = 1; i <= kSupportSlots && !freeSlot; ++i) {
        // Table rows count from 1 and m_support from 0: row 3 decides about m_support[2]. If it
        // opens at level 15, a level 20 player with a 0 there has a free slot. A slot without a
        // row counts as closed.
        const tagMaChaiSupportOpenSet* row = tables().m_MaChaiSupportOpenSet.getDataById(i);
        if (row == nullptr) continue;
        freeSlot = level >= static_cast<uint32_t>(row->openLevel) && m_support[i - 1] == 0;
    }
    const bool freeHenchman =
        std::any_of(m_owned.begin(), m_owned.end(), [](const _MercenaryInfo* h) { return h->state == 0; });
    return freeSlot && freeHenchman;
}

bool MercenaryManager::isInOwnerEquipments(int configId, int first, int second) const {
    const auto range = m_equipments.equal_range(configId);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.first == first && it->second.second == second) return true;
    return false;
}

// Entries of one henchman keep the order they were inserted in, which is slot order. Empty slots
// were never stored, so a position in the result is not a slot number.
std::vector<int> MercenaryManager::getEquipArrayByID(int configId) const {
    std::vector<int> ids;
    const auto range = m_equipments.equal_range(configId);
    for (auto it = range.first; it != range.second; ++it) ids.push_back(it->second.second);
    return ids;
}

cocos2d::Color3B MercenaryManager::getColorByQuality(int quality) {
    switch (quality) {
        case 0: return cocos2d::Color3B(0, 255, 42);
        case 1: return cocos2d::Color3B(0, 246, 255);
        case 2: return cocos2d::Color3B(246, 0, 255);
        case 3: return cocos2d::Color3B(255, 120, 0);
        case 4:
        case 5: return cocos2d::Color3B(255, 0, 0);
        default: return cocos2d::Color3B(255, 255, 255);
    }
}

void MercenaryManager::addEquipmentColorFrame(cocos2d::Sprite* icon, int quality) {
    static const char* const kFrames[] = {"FrameGreen.png", "FrameBlue.png", "FramePurple.png", "FrameOrange.png",
                                          "FrameYellow.png"};
    // Loaded before the lookup below, which finds only frames already in the cache.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
    // Quality 5 has a text colour but no frame here, so it leaves the icon as it is.
    if (icon == nullptr || quality < 0 || quality > 4) return;
    if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrames[quality]) == nullptr) return;
    cocos2d::Sprite* frame = cocos2d::Sprite::createWithSpriteFrameName(kFrames[quality]);
    if (frame == nullptr) return;
    // The old frame goes only once the new one exists, so a failed creation keeps it, and repeated
    // calls do not pile frames up.
    icon->removeChildByTag(kFrameTag, true);
    // Anchored at its lower left corner, the frame starts at the icon's own corner rather than
    // being centred on it.
    frame->setAnchorPoint(cocos2d::Vec2(0, 0));
    icon->addChild(frame, 10, kFrameTag);
}

std::string MercenaryManager::getSurfixByQualityLevel(int qualityLevel) {
    if (qualityLevel == 0) return std::string();
    // Large enough for any int: "+-2147483648" takes 12 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "+%d", qualityLevel);
    return text;
}

void MercenaryManager::onBagItemsBack(TEvent* event) {
    const ListBagAnswer* a = messageOf<ListBagAnswer>(event);
    // Answers about other bags come in under the same number and must not wipe these counts.
    if (a == nullptr || a->bagtype() != kHenchmenBag) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The answer replaces all four maps, so an item it leaves out counts as 0 and local changes
    // made by addBagEquip() are dropped.
    m_chips.clear();
    m_mixtures.clear();
    m_bagEquips.clear();
    m_timeLimited.clear();
    for (const MachaiBagGrid& g : a->chip()) {
        const int id = static_cast<int>(g.id());
        const int count = static_cast<int>(g.num());
        const tagItemAttrSet* row = tables().m_ItemAttrSet.getDataById(id);
        // Tested before the ranges, so a time-limited item whose id falls among the chips is not
        // counted as a chip. An item without a row is sorted by its id alone, and one that fits no
        // range is dropped.
        if (row != nullptr && row->useRule == kTimeLimitedKind) {
            m_timeLimited.emplace(id, TimeLimitItem{row->id, count, static_cast<int32_t>(g.ts())});
        } else if (isChip(id)) {
            m_chips[id] = count;
        } else if (isBagEquip(id)) {
            m_bagEquips[id] = count;
        } else if (isMixture(id)) {
            m_mixtures[id] = count;
        }
    }
    TMessage::getInstance()->sendMsg(kBagCounts, nullptr);
    // Follows every accepted bag answer, not just the one initDatas() asked for, so asking for the
    // bag also refreshes the list.
    sendGetMercenaryListReq();
}

void MercenaryManager::onComposeBack(TEvent* event) {
    if (okAnswer<ComposeAnswer>(event) == nullptr) return;
    m_detailMode = 0;
    _ObtainEffectMsg msg;
    // Only the answer's result is read; what was composed comes from m_composeTarget. Without a
    // row the message still goes out, with no name and avatar 0.
    msg.id = m_composeTarget;
    if (const tagMaChaiSet* row = tables().m_MaChaiSet.getDataById(m_composeTarget)) {
        msg.avatarId = row->avatarId;
        msg.name = recordText(row->name);
    } else {
        GameDebugger::sendLog(kLogTag, 0, "onComposeBack: no henchman row %d", m_composeTarget);
    }
    TMessage::getInstance()->sendMsg(kComposed, &msg);
    initDatas();
}

void MercenaryManager::onDrinkMixtureBack(TEvent* event) {
    if (okAnswer<CommonAnswer>(event) == nullptr) return;
    auto held = m_mixtures.find(m_drinking);
    // With none of the mixture counted, the answer is dropped and no message is posted. A count
    // that falls to 0 keeps its entry.
    if (held == m_mixtures.end() || held->second < 1) return;
    --held->second;
    bool levelled = false;
    _MercenaryInfo* h = current();
    if (h == nullptr) {
        // The drink request went out for no henchman: nothing changes but the count.
        TMessage::getInstance()->sendMsg(kMixtureDrunk, &levelled);
        return;
    }
    const tagItemAttrSet* item = tables().m_ItemAttrSet.getDataById(m_drinking);
    h->exp += item == nullptr ? 0 : item->value;
    // The row for the present star holds the level cap. Without one the experience is still added,
    // but no level is gained.
    const tagMaChaiStarUpRequireSet* set = tables().m_MaChaiStarUpRequireSet.getDataByIdAndLevel(h->configId, h->star);
    if (set == nullptr)
        GameDebugger::sendLog(kLogTag, 0, "mercenary: no MaChaiStarUpRequireSet row for %d star %d, no level-up",
                              h->configId, h->star);
    const int maxLevel = set != nullptr ? set->maxLevel : 0;  // a copy: the row is packed
    const int playerLevel = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getLevel());
    // Strictly greater: 100 experience against a need of 100 does not level up yet.
    while (set != nullptr && h->exp > h->expToNext) {
        levelled = true;
        // Climbs normally to one below the lower of the two caps; the step after that goes to the
        // cap itself. With player level 30, cap 40, level 28, 250 experience and needs of 100 and
        // then 120, the first round gives level 29 with 150 left, and the second sets level 30
        // with experience 1.
        if (h->level < playerLevel - 1 && h->level < maxLevel - 1) {
            h->level += 1;
            h->exp -= h->expToNext;
            h->expToNext = m_helper.getRequiredExpByQuality(h->level, h->quality);
            GameDebugger::sendLog(kLogTag, 0, "%s Level Up: Lv.%d", h->name.c_str(), h->level);
            continue;
        }
        GameDebugger::sendLog(kLogTag, 0, "%s Level Up To Full: Lv.%d", h->name.c_str(), h->level);
        // Whatever experience is left over at the cap is lost. A henchman already there comes this
        // way too, and levelled is then true although the level stays.
        h->level = std::min(maxLevel, playerLevel);
        h->exp = 1;
        h->expToNext = m_helper.getRequiredExpByQuality(h->level, h->quality);
        GameDebugger::sendLog(kLogTag, 0, "%s Level Up: Lv.%d", h->name.c_str(), h->level);
        // At the top the loop ends here: a level needing no experience would never let it go.
        break;
    }
    // The attributes depend on the level but not on the experience inside it, so they are worked
    // out again only here. The inputs match those in fillOwned(); change both together, or the
    // figures will jump at the next list answer.
    if (levelled) {
        const std::vector<int> equipment = getEquipArrayByID(h->configId);
        const _MercenaryAttr a = m_helper.getAttr(h->configId, h->level, h->star, h->quality, h->trainLevel, &equipment);
        h->attrs[0] = static_cast<int32_t>(a.hp);
        h->attrs[1] = static_cast<int32_t>(a.attack);
        h->attrs[2] = static_cast<int32_t>(a.defence);
        h->fightingCapacity = m_helper.getFightCapacity(h->configId, h->level, h->star, h->quality, h->trainLevel, &equipment);
        GameDebugger::sendLog(kLogTag, 0, "new attr: %f, %f, %f", static_cast<double>(a.hp), static_cast<double>(a.attack),
                              static_cast<double>(a.defence));
    }
    // Points at a local variable, so a listener must copy the flag during the dispatch.
    TMessage::getInstance()->sendMsg(kMixtureDrunk, &levelled);
}

void MercenaryManager::onUpgradeStarBack(TEvent* event) {
    const MaChaiUpgradeAnswer* a = messageOf<MaChaiUpgradeAnswer>(event);
    if (a == nullptr) return;
    // Takes the id from the answer, so the selection follows the henchman if its id changes with
    // the star.
    m_selected = static_cast<int32_t>(a->new_id());
    // Set before initDatas(), whose news comes a frame later, so a listener of 1211 already sees
    // the flag. Nothing in this class clears it; whoever reads it has to.
    m_starUpDone = true;
    initDatas();
}

void MercenaryManager::onUpgradeQualityBack(TEvent* event) {
    if (okAnswer<CommonAnswer>(event) == nullptr) return;
    m_qualityUpDone = true;
    initDatas();
}

void MercenaryManager::onMercenaryProtectBack(TEvent* event) {
    // A refusal is only reported: m_support keeps the arrangement that was sent.
    if (okAnswer<CommonAnswer>(event) != nullptr) TMessage::getInstance()->sendMsg(kSupportSaved, nullptr);
}

}  // namespace fightNS
