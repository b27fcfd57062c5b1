/*
 * Holds the client's copy of the player's bags, worn gear, titles and potion counts, and answers
 * lookups, sums and picks from it. RequestBagData asks for one bag type; the answer reaches
 * onListBag, and fillPart empties that part and fills it anew, so a part is replaced as a whole
 * rather than merged. Worn gear sits in fixed arrays indexed by position, loose stones in maps
 * keyed by position, and the rest in lists. Static tables from GameConfigData supply sort keys,
 * stone experience and gem attributes. The lookups here return copies, so changing a result does
 * not change the bag.
 */
#include "game/BagItems.h"

#include <algorithm>
#include <utility>

#include "CommonAnswer.pb.h"
#include "GrowthRules.h"
#include "ItemListReaders.h"
#include "JewelryHoleListAnswer.pb.h"
#include "LevelRewardNotify.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "PowerPotionNumNotify.pb.h"
#include "TitleData.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/SpriteFrameCache.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kLevelRewardShown = 922;
constexpr int kTitleExpired = 932;
constexpr int kBagSound = 1;
constexpr int kLevelRewardMinFrame = 30;

// The values are what RequestBagData sends as bagtype and what fillPart switches on in the answer,
// so the numbers must match the server's.
enum BagType {
    kItems = 1, kEquips = 3, kWornEquips = 4, kStones = 5, kWornStones = 6, kHuntedStones = 7,
    kTitles = 8, kJewels = 10, kWornJewels = 11, kPetPieces = 12, kTemp = 13, kSkins = 14,
};

// The cast is unchecked: M must be the type that belongs to the message id the handler is
// registered for. Null means there is nothing to read, and the handlers that use this then return
// without changes.
template <class M>
const M* messageOf(TEvent* event) {
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

void logReturn(const char* handler, int line, uint32_t code) {
    GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", handler, line, static_cast<int>(code));
}

// Guards the fixed worn arrays. A negative position cast to uint32_t becomes very large, -1
// becoming 4294967295, so one comparison refuses both ends.
bool wornPosition(uint32_t pos, const char* what) {
    if (pos < static_cast<uint32_t>(BagItems::kWornSlots)) return true;
    GameDebugger::sendLog(kLogTag, 0, "%s: position %u skipped", what, pos);
    return false;
}

ItemBase itemOf(const BagItemProp& p) {
    ItemBase item;
    item.id = p.id();
    item.count = static_cast<int32_t>(p.num());
    item.serverPos = static_cast<int32_t>(p.pos());
    return item;
}

EquipInfo equipOf(const EquipItemProp& p) {
    EquipInfo e;
    e.id = p.equipprop().id();
    // An equip is one piece, so count is set to 1 and countOf, which adds counts, gives the number
    // of pieces.
    e.count = 1;
    e.serverPos = static_cast<int32_t>(p.pos());
    e.uuid = p.equipprop().uuid();
    e.strengthenLevel = static_cast<int32_t>(p.equipprop().strengthenlevel());
    e.upgradeLevel = static_cast<int32_t>(p.equipprop().upgradelevel());
    return e;
}

MinggeBase stoneOf(const BagMinggeProp& p) {
    MinggeBase s;
    s.id = p.id();
    s.level = static_cast<int32_t>(p.level());
    s.exp = static_cast<int32_t>(p.exp());
    s.pos = p.pos();
    // pos becomes the key in the stone maps, while the devour methods compare pos2; both start
    // from the same server position.
    s.pos2 = p.pos();
    s.locked = p.locked() != 0;
    return s;
}

JewelyBase jewelOf(const JewelryProp& p) {
    JewelyBase j;
    j.id = p.id();
    j.pos = static_cast<int32_t>(p.pos());
    for (const AttrPair& a : jewelryBaseAttrs(p)) {
        // Ids and values go into separate lists in step, so position i of one belongs to position
        // i of the other.
        j.attrIds.push_back(static_cast<int32_t>(a.id));
        j.attrValues.push_back(static_cast<int32_t>(a.value));
    }
    for (const AttrPair& a : jewelryAddedAttrs(p)) {
        j.addAttrIds.push_back(static_cast<int32_t>(a.id));
        j.addAttrValues.push_back(static_cast<int32_t>(a.value));
    }
    return j;
}

// Adds up the stacks of an id: entries of 3 and 5 give 8.
template <class List>
int countOf(const List& list, int id) {
    int n = 0;
    for (const auto& e : list)
        if (e.id == static_cast<uint32_t>(id)) n += e.count;
    return n;
}

// Takes n pieces from the front of the list on, erasing stacks that reach zero. Taking 4 from
// stacks of 3 and 5 erases the first and leaves 4 in the second. The iterator comes from erase
// after a removal, because the old one is no longer valid.
template <class List>
void takeFrom(List& list, int id, int n) {
    for (auto it = list.begin(); it != list.end() && n > 0;) {
        if (it->id != static_cast<uint32_t>(id)) {
            ++it;
            continue;
        }
        const int taken = std::min(n, it->count);
        it->count -= taken;
        n -= taken;
        it = it->count <= 0 ? list.erase(it) : it + 1;
    }
}

template <class List>
void numberIndexes(List& list) {
    int32_t i = 0;
    for (auto& e : list) e.index = i++;
}

GameConfigData& tables() { return *GameConfigData::getInstance(); }
}  // namespace

// Posts the reward id and then calls runNextTowerCallback, whether run directly or through
// EnterTowerCallback; onListeniTheLevelReward uses it both ways, so the signature must fit
// addEnterTowerCallback.
void showGetLevelRewardAni(unsigned long long id, int tag) {
    // Receivers get the address of this local, so they must not keep the pointer.
    uint64_t value = id;
    TMessage::getInstance()->sendMsg(kLevelRewardShown, &value);
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

BagItems::BagItems() {
    static const char* const kSheets[][2] = {
        {"ui/allplist/ItemAttr.plist", "ui/allplist/ItemAttr.png"},
        {"ui/allplist/ItemAttr1.plist", "ui/allplist/ItemAttr1.png"},
        {"ui/allplist/EquipAttr.plist", "ui/allplist/EquipAttr.png"},
        {"ui/allplist/Monster.plist", "ui/allplist/Monster.png"},
    };
    for (const auto& sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet[0], sheet[1]);
    ClearBagItem();
    ClearJewelyItem();
    ClearEquipItem();
    ClearMinggeItem();
    ClearUsedEquipItem();
    ClearUseJewely();
    ClearUsedMinggeItem();
    ClearLieMingItem();

    // Handlers that read their message cast it to a fixed type, so an id and its handler have to
    // change together.
    listenServerMessages(this, m_handles, {
        {27, &BagItems::onListBag},
        {33, &BagItems::onInstallEquipAnswer},
        {620, &BagItems::onUsedGemAnswer},
        {301, &BagItems::onListeniTheLevelReward},
        {391, &BagItems::onPowerPotionNotify},
    });
}

void BagItems::RequestBagData(int type) {
    ListBagRequest request;
    request.set_bagtype(static_cast<uint32_t>(type));
    ServerTool::getInstance()->send(kListBagRequest, request);
}

void BagItems::clear() {
    m_levelRewardId = 0;
    m_lastLevelRewardId = 0;
    m_potions[0] = m_potions[1] = m_potions[2] = 0;
}

ItemBase BagItems::getItemById(uint32_t id) const {
    for (const ItemBase& i : m_items)
        if (i.id == id) return i;
    return ItemBase();
}

EquipInfo BagItems::getEquipByServerPos(int pos) const {
    for (const EquipInfo& e : m_equips)
        if (e.serverPos == pos) return e;
    return EquipInfo();
}

// Pet pieces are counted by the pet manager because no list here holds them; a type without a case
// gives 0.
int BagItems::getNumByTypeAndID(int id, int type) const {
    switch (type) {
        case kItems: return countOf(m_items, id);
        case kEquips: return countOf(m_equips, id);
        case kPetPieces: return GameServerData::getInstance()->getPetManage()->getPieceNumById(id);
        case kSkins: return countOf(m_skins, id);
        default: return 0;
    }
}

void BagItems::SubItemByIdAndType(int id, int n, int type) {
    // The whole amount must be there before anything is taken, so a request for 5 out of 3 changes
    // nothing.
    if (n <= 0 || getNumByTypeAndID(id, type) < n) return;
    if (type == kItems) takeFrom(m_items, id, n);
    if (type == kEquips) takeFrom(m_equips, id, n);
}

bool BagItems::isHaveThisTitleId(uint32_t id) const {
    for (const PlayerTitle& t : m_titles)
        if (t.id == id) return true;
    return false;
}

uint32_t BagItems::getCurUseTitleId() const {
    for (const PlayerTitle& t : m_titles)
        if (t.status != 0) return t.id;
    return 0;
}

// Deals with a title whose time has run out: asks for the title list again and posts the expiry
// message. The result is true only then; a missing, lasting or still valid title gives false. The
// stored title is not removed here but replaced when the new list arrives.
bool BagItems::checkIdIsTempTitleAndDo(uint32_t titleId) {
    for (const PlayerTitle& t : m_titles) {
        if (t.id != titleId || t.expiry == kTitleNeverExpires) continue;
        TitleData title;
        title.set_id(t.id);
        title.set_ts(t.expiry);
        const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
        if (!titleExpired(title, now)) return false;
        RequestBagData(kTitles);
        TMessage::getInstance()->sendMsg(kTitleExpired, nullptr);
        return true;
    }
    return false;
}

// The loop runs to the end, so the last match wins: the same id worn at 1 and 4 returns the jewel
// at 4.
JewelyBase BagItems::getJewelyById(int id) const {
    JewelyBase found;
    for (int pos = 0; pos <= 5; ++pos)
        if (m_usedJewels[pos].id == static_cast<uint32_t>(id)) found = m_usedJewels[pos];
    return found;
}

JewelyBase BagItems::getUnusedJewelyById(int id) const {
    JewelyBase found;
    for (const JewelyBase& j : m_jewels)
        if (j.id == static_cast<uint32_t>(id)) found = j;
    return found;
}

// Adds up the gem attributes of one worn position by type, replacing what out held before. An
// invalid position leaves out empty.
void BagItems::getTheGemSlotAttrByPos(int position, std::map<int, int>& out) const {
    out.clear();
    if (position < 0 || position >= kWornSlots) return;
    const gemSlot& slot = m_gemSlots[static_cast<size_t>(position)];
    for (size_t k = 0; k < slot.hole.size(); ++k) {
        // The table counts positions and holes from 1 and the client from 0: position 2, hole 0
        // looks up 3 and 1.
        const tagJewelrySlotSet* r =
            tables().m_JewelrySlotSet.getDataByPositionSlotAndQuality(position + 1, slot.hole[k] + 1, slot.level[k]);
        if (r == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "getTheGemSlotAttrByPos: no row %d %d %d", position + 1, slot.hole[k] + 1,
                                  slot.level[k]);
            continue;
        }
        const int pairs = std::min(usedCount(r->attrCount, 6), 3);
        // A type met for the first time starts at 0 in the map, so values of 5 and 7 from two
        // holes give 12.
        for (int a = 0; a < pairs; ++a) out[r->attrs[a].type] += r->attrs[a].value;
    }
}

// Finds the lowest free position: with stones at 0, 1 and 3 it is 2. An entry whose id is 0 counts
// as free too, and -1 means the bag is full.
int BagItems::getMGbagNullPos() const {
    for (int pos = 0; pos < kFateStoneSlots; ++pos) {
        auto it = m_mingges.find(static_cast<uint32_t>(pos));
        if (it == m_mingges.end() || it->second.id == 0) return pos;
    }
    return -1;
}

int BagItems::getNoLockMingGeNum() const {
    int n = 0;
    for (const auto& [pos, stone] : m_mingges)
        if (!stone.locked) ++n;
    return n;
}

// Sums devourExp over the unlocked stones except the one at keepPos. A stone without a table row
// adds nothing.
int BagItems::getOneDevourExp(int keepPos) const {
    int exp = 0;
    for (const auto& [pos, stone] : m_mingges) {
        if (stone.locked || stone.pos2 == static_cast<uint32_t>(keepPos)) continue;
        const tagMinggeSet* r = tables().m_MinggeSet.getDataByIdAndLevel(static_cast<int>(stone.id), stone.level);
        if (r != nullptr) exp += r->devourExp;
    }
    return exp;
}

// Picks one stone in three steps: highest quality, then highest level, then lowest pos2. Of stones
// with quality 3 level 9, quality 4 level 2 and quality 4 level 5, the last is chosen. Locked
// stones, those without a row and those of type 99 do not take part; if none is left, a default
// stone is returned.
MinggeBase BagItems::getOneDevourPos() const {
    struct Candidate {
        // Points into m_mingges, which this const method does not change, so the addresses hold to
        // the end.
        const MinggeBase* stone;
        int32_t quality;
    };
    std::vector<Candidate> open;
    int32_t best = -1;
    for (const auto& [pos, stone] : m_mingges) {
        if (stone.locked) continue;
        const tagMinggeSet* r = tables().m_MinggeSet.getDataByIdAndLevel(static_cast<int>(stone.id), stone.level);
        if (r == nullptr || r->type == 99) continue;
        open.push_back({&stone, r->quality});
        best = std::max(best, static_cast<int32_t>(r->quality));
    }
    std::vector<const MinggeBase*> top;
    for (const Candidate& c : open)
        if (c.quality == best) top.push_back(c.stone);
    if (top.empty()) return MinggeBase();
    if (top.size() == 1) return *top.front();
    uint32_t level = 0;
    for (const MinggeBase* s : top) level = std::max(level, static_cast<uint32_t>(s->level));
    const MinggeBase* chosen = nullptr;
    for (const MinggeBase* s : top) {
        if (static_cast<uint32_t>(s->level) != level) continue;
        if (chosen == nullptr || s->pos2 < chosen->pos2) chosen = s;
    }
    return *chosen;
}

// Capacity goes to 0 with the content, which is why fillPart stores the capacity after clearing.
void BagItems::ClearBagItem() {
    m_items.clear();
    m_itemBagCapacity = 0;
}
void BagItems::ClearEquipItem() {
    m_equips.clear();
    m_equipBagCapacity = 0;
}
void BagItems::ClearJewelyItem() {
    m_jewels.clear();
    m_jewelBagCapacity = 0;
}
void BagItems::ClearMinggeItem() {
    m_mingges.clear();
    m_minggeBagCapacity = 0;
}
void BagItems::ClearUsedEquipItem() { m_usedEquips.fill(EquipInfo()); }
void BagItems::ClearUseJewely() { m_usedJewels.fill(JewelyBase()); }
void BagItems::ClearUsedMinggeItem() { m_usedMingges.fill(MinggeBase()); }
void BagItems::ClearLieMingItem() {
    m_huntedMingges.clear();
    m_huntedCapacity = 0;
}
void BagItems::ClearTitle() { m_titles.clear(); }
void BagItems::ClearTempItem() {
    m_tempItems.clear();
    m_tempBagCapacity = 0;
}
void BagItems::ClearSkinItem() {
    m_skins.clear();
    m_skinBagCapacity = 0;
}

bool BagItems::AddUsedEquipItem(const EquipInfo& equip) {
    if (!wornPosition(static_cast<uint32_t>(equip.index), "AddUsedEquipItem")) return false;
    m_usedEquips[static_cast<size_t>(equip.index)] = equip;
    return true;
}

bool BagItems::AddUsedJewelyItem(const JewelyBase& jewel) {
    if (!wornPosition(static_cast<uint32_t>(jewel.pos), "AddUsedJewelyItem")) return false;
    m_usedJewels[static_cast<size_t>(jewel.pos)] = jewel;
    return true;
}

bool BagItems::AddUsedMinggeItem(const MinggeBase& stone) {
    if (!wornPosition(stone.pos, "AddUsedMinggeItem")) return false;
    m_usedMingges[stone.pos] = stone;
    return true;
}

// emplace does not overwrite: the first stone at a position stays and a second one gives -1.
int BagItems::AddMinggeItem(const MinggeBase& stone) { return m_mingges.emplace(stone.pos, stone).second ? 0 : -1; }

int BagItems::AddLieMinggeItem(const MinggeBase& stone) {
    return m_huntedMingges.emplace(stone.pos, stone).second ? 0 : -1;
}

// Orders by the kind in the item table, then by ItemBase's own comparison. Items without a table
// row are left out of the rebuilt list.
void BagItems::SortBagItem() {
    struct Keyed {
        int32_t kind;
        ItemBase item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_items.size());
    for (const ItemBase& i : m_items) {
        const tagItemAttrSet* r = tables().m_ItemAttrSet.getDataById(static_cast<int>(i.id));
        if (r != nullptr) keyed.push_back({r->kind, i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.item < b.item;
    });
    m_items.clear();
    for (const Keyed& k : keyed) m_items.push_back(k.item);
    // Sorting moves entries, so index is numbered again to match the place in the list.
    numberIndexes(m_items);
}

void BagItems::SortEquipItem() {
    std::sort(m_equips.begin(), m_equips.end(), [](const EquipInfo& a, const EquipInfo& b) { return a < b; });
    numberIndexes(m_equips);
}

void BagItems::SorJewelyItem() {
    std::sort(m_jewels.begin(), m_jewels.end(), [](const JewelyBase& a, const JewelyBase& b) { return a > b; });
    numberIndexes(m_jewels);
}

void BagItems::onListBag(TEvent* event) {
    const ListBagAnswer* a = messageOf<ListBagAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logReturn("onListBag", __LINE__, a->result());
        return;
    }
    GameMusicTool::playEventByEnum(kBagSound);
    m_itemBagCapacity = static_cast<int32_t>(a->validitembagnum());
    fillPart(*a);
}

void BagItems::fillPart(const ListBagAnswer& a) {
    const int32_t capacity = static_cast<int32_t>(a.validitembagnum());
    switch (a.bagtype()) {
        case kItems:
            ClearBagItem();
            for (const BagItemProp& p : a.item()) AddBagItem(itemOf(p));
            m_itemBagCapacity = capacity;
            SortBagItem();
            break;
        case kEquips:
            ClearEquipItem();
            for (const EquipItemProp& p : a.equip()) AddEquipItem(equipOf(p));
            m_equipBagCapacity = capacity;
            SortEquipItem();
            break;
        case kWornEquips:
            ClearUsedEquipItem();
            for (const EquipItemProp& p : a.equip()) {
                EquipInfo e = equipOf(p);
                // equipOf does not set index, but AddUsedEquipItem files by it.
                e.index = e.serverPos;
                AddUsedEquipItem(e);
            }
            break;
        case kStones:
            ClearMinggeItem();
            for (const BagMinggeProp& p : a.mingge()) AddMinggeItem(stoneOf(p));
            m_minggeBagCapacity = capacity;
            break;
        case kWornStones:
            ClearUsedMinggeItem();
            for (const BagMinggeProp& p : a.mingge()) AddUsedMinggeItem(stoneOf(p));
            m_usedMinggeCapacity = capacity;
            break;
        case kHuntedStones:
            ClearLieMingItem();
            for (const BagMinggeProp& p : a.mingge()) AddLieMinggeItem(stoneOf(p));
            m_huntedCapacity = capacity;
            break;
        case kTitles:
            ClearTitle();
            for (const TitleData& t : a.title()) {
                PlayerTitle title;
                title.id = t.id();
                title.status = static_cast<int32_t>(t.status());
                // A title sent without a time never expires, and checkIdIsTempTitleAndDo passes
                // over it.
                title.expiry = t.has_ts() ? t.ts() : kTitleNeverExpires;
                AddTitleItem(title);
            }
            // Runs after the list is filled, because the player's current title is looked up in
            // it.
            checkIdIsTempTitleAndDo(GameServerData::getInstance()->getPlayerMyself()->getTitleId());
            break;
        case kJewels:
            ClearJewelyItem();
            for (const JewelryProp& p : a.jewelry()) AddJewelyItem(jewelOf(p));
            SorJewelyItem();
            break;
        case kWornJewels:
            ClearUseJewely();
            for (const JewelryProp& p : a.jewelry()) AddUsedJewelyItem(jewelOf(p));
            break;
        case kTemp:
            ClearTempItem();
            for (const BagItemProp& p : a.item()) AddTempItem(itemOf(p));
            m_tempBagCapacity = capacity;
            break;
        case kSkins:
            ClearSkinItem();
            for (const BagItemProp& p : a.item()) AddSkinItem(itemOf(p));
            m_skinBagCapacity = capacity;
            break;
        default: break;
    }
}

// The answer's content is not read; the worn equips are fetched anew, whatever the result.
void BagItems::onInstallEquipAnswer(TEvent*) { RequestBagData(kWornEquips); }

void BagItems::onUsedGemAnswer(TEvent* event) {
    const JewelryHoleListAnswer* a = messageOf<JewelryHoleListAnswer>(event);
    if (a == nullptr) return;
    if (a->result() != 0) {
        logReturn("onUsedGemAnswer", __LINE__, a->result());
        return;
    }
    for (const JewelryHoleData& d : a->data()) {
        if (!wornPosition(d.position(), "onUsedGemAnswer")) continue;
        gemSlot& slot = m_gemSlots[d.position()];
        // Emptied first because the holes are appended; positions the answer does not name keep
        // their holes.
        slot = gemSlot();
        for (const JewelryHole& h : jewelryHoles(d)) {
            slot.hole.push_back(static_cast<int32_t>(h.hole));
            slot.level.push_back(static_cast<int32_t>(h.level));
            slot.state.push_back(static_cast<int32_t>(h.state));
        }
    }
}

void BagItems::onListeniTheLevelReward(TEvent* event) {
    const LevelRewardNotify* n = messageOf<LevelRewardNotify>(event);
    if (n == nullptr) return;
    if (n->result() != 0) {
        logReturn("onListeniTheLevelReward", __LINE__, n->result());
        return;
    }
    m_levelRewardId = static_cast<int32_t>(n->id());
    m_lastLevelRewardId = static_cast<int32_t>(n->lastid());
    // An id below 1 means there is no reward to show, though both ids are stored by then.
    if (m_levelRewardId < 1) return;
    GameServerData* hub = GameServerData::getInstance();
    // Shown at once only in a loaded town; otherwise queued with the same function and id.
    if (hub->inTown && hub->sceneLoaded) {
        showGetLevelRewardAni(static_cast<unsigned long long>(m_levelRewardId), 0);
        return;
    }
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&showGetLevelRewardAni,
                                                             static_cast<unsigned long long>(m_levelRewardId),
                                                             kLevelRewardMinFrame, 0, 0);
}

void BagItems::onPowerPotionNotify(TEvent* event) {
    const PowerPotionNumNotify* n = messageOf<PowerPotionNumNotify>(event);
    if (n == nullptr || n->result() != 0) return;
    m_potions[0] = static_cast<int32_t>(n->min_bottle());
    m_potions[1] = static_cast<int32_t>(n->mid_bottle());
    m_potions[2] = static_cast<int32_t>(n->big_bottle());
    m_potionUses = static_cast<int32_t>(n->count());
}

}  // namespace fightNS
