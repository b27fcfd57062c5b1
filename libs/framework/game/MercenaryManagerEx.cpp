/*
 * Keeps the client's copy of the henchmen the server lists and changes it in place, so screens can
 * redraw without a new list. updateDatas() sends two requests: the bag answer fills _itemMap, and
 * the list answer builds the records, which m_records owns while _mercenaryMap and _supportMap
 * only point at them. Level limits, experience steps and chip costs come from the GameConfigData
 * tables, attributes and prices from m_helper. Methods such as addExp() and starUp() edit a record
 * and then recompute its derived fields, so level, star and experience must be set before those
 * helpers read them. A refused sendPlay() fetches everything again.
 */
#include "game/MercenaryManagerEx.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

#include "CommonAnswer.pb.h"
#include "GrowthRules.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiListRequest.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerListeners.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr int kListBag = 26;
constexpr int kListBagAnswer = 27;
constexpr int kPlay = 161;
constexpr int kPlayAnswer = 162;
constexpr int kMaChaiList = 163;
constexpr int kMaChaiListAnswer = 164;
constexpr uint32_t kHenchmanChipBag = 9;
// Sent as both position and section in sendGetData(), where it stands for no restriction to a
// single one.
constexpr uint32_t kWholeList = 0xFFFFFFFFu;
constexpr int kPotions[] = {91100, 91200, 91300};
constexpr const char* kLogTag = "cocos2d-x debug info";

// Made on first use and kept from then on: clearIfMade() only empties it, so the listeners bound
// to it in the constructor stay registered.
MercenaryManagerEx* s_instance = nullptr;

const GameConfigData& store() { return *GameConfigData::getInstance(); }

// Asserts instead of returning null, because onGetMercenaryData() builds no record for an id
// without a row.
const tagMachaiExSet& rowOf(const MercenaryInfoEx* r) {
    const tagMachaiExSet* set = store().m_MachaiExSet.getDataById(r->id);
    GAME_ASSERT(set);
    return *set;
}
const tagMachaiStarUpExSet& starRow(int star) {
    const tagMachaiStarUpExSet* currentSet = store().m_MachaiStarUpExSet.getDataById(star);
    GAME_ASSERT(currentSet);
    return *currentSet;
}
// Cumulative experience at the start of `level` for the dan's column.
int expAt(int level, int dan) {
    // The row must exist: callers either look it up first, as getRequiredExp() does, or rely on
    // fieldWithoutRow() having checked the record's level.
    const tagMachaiExpExSet* exp = store().m_MachaiExpExSet.getDataById(level);
    GAME_ASSERT(exp);
    // The dan is used directly as a zero-based column index, so it is bounded before the array is
    // read.
    GAME_ASSERT(dan >= 0 && dan < kMachaiExpClassCount);
    return exp->totalExp[dan];
}

void logReturn(const char* handler, int line, uint32_t code) {
    GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", handler, line, static_cast<int>(code));
}

// The field of a listed henchman whose table row is missing, or null when every row its record
// reads while it is built is there.
const char* fieldWithoutRow(const MaChaiData& d, int dan) {
    // Checked first because the dan later indexes a column in expAt(), which asserts on a bad one.
    if (dan < 0 || dan >= kMachaiExpClassCount) return "dan";
    const tagMachaiStarUpExSet* star = store().m_MachaiStarUpExSet.getDataById(static_cast<int>(d.star_lv()));
    if (star == nullptr) return "star_lv";
    const int lv = static_cast<int>(d.lv());
    if (store().m_MachaiExpExSet.getDataById(lv) == nullptr) return "lv";
    // Below the star's cap the next level's row is needed too. With a cap of 40, level 30 needs
    // rows 30 and 31, while level 40 needs only row 40.
    if (lv < star->maxLevel && store().m_MachaiExpExSet.getDataById(lv + 1) == nullptr) return "lv";
    return nullptr;
}

std::string textOf(int id) {
    const tagChinese* row = store().m_Chinese.getDataById(id);
    if (row == nullptr) return std::string();
    // The length is bounded by the field's size, so a text that fills the whole field without a
    // terminating zero is not read past its end.
    return std::string(row->text, strnlen(row->text, sizeof(row->text)));
}
}  // namespace

MercenaryManagerEx* MercenaryManagerEx::getInstance() {
    if (s_instance == nullptr) s_instance = new MercenaryManagerEx();
    return s_instance;
}

void MercenaryManagerEx::clearIfMade() {
    if (s_instance != nullptr) s_instance->clear();
}

MercenaryManagerEx::MercenaryManagerEx() {
    listenServerMessages(this, m_handles,
                         {{kMaChaiListAnswer, &MercenaryManagerEx::onGetMercenaryData},
                          {kListBagAnswer, &MercenaryManagerEx::onGetItemData},
                          {kPlayAnswer, &MercenaryManagerEx::onPlayAnswer}});
}

// The chip bag is asked for first because each record copies its chipCount out of _itemMap while
// the list answer is being processed.
void MercenaryManagerEx::updateDatas() {
    sendGetItemData();
    sendGetData();
}

void MercenaryManagerEx::sendGetItemData() {
    ListBagRequest bag;
    bag.set_bagtype(kHenchmanChipBag);
    ServerTool::getInstance()->send(kListBag, bag);
}

void MercenaryManagerEx::sendGetData() {
    MaChaiListRequest list;
    list.set_id(0);
    list.set_pos(kWholeList);
    list.set_section(kWholeList);
    ServerTool::getInstance()->send(kMaChaiList, list);
}

void MercenaryManagerEx::sendPlay(unsigned slot, unsigned id, unsigned pos, unsigned id2, unsigned pos2) {
    MaChaiPlayRequest request;
    request.add_slot(slot);
    request.add_id(id);
    request.add_pos(pos);
    request.add_id2(id2);
    request.add_pos2(pos2);
    // Counted so that onPlayAnswer() can tell answers to this request from those that belong to
    // the older line-up, which arrive under the same message number.
    ++m_playsOut;
    ServerTool::getInstance()->send(kPlay, request);
}

void MercenaryManagerEx::clearDatas() {
    _mercenaryMap.clear();
    _supportMap.clear();
}

// Frees the records, so every pointer handed out earlier ends here. The open plays are forgotten
// as well: an answer that arrives afterwards finds the counter at 0 and is ignored.
void MercenaryManagerEx::clear() {
    clearDatas();
    _sectionMap.clear();
    _itemMap.clear();
    _openSlotCountMap.clear();
    m_records.clear();
    m_playsOut = 0;
}

// Reuses the record with the same id and position by resetting it in place, so pointers held by
// screens see the new values. The caller must fill in id and pos again, or the next lookup will
// not find it. Growing the vector moves only the owning pointers, not the records themselves.
MercenaryInfoEx* MercenaryManagerEx::recordFor(int id, int pos) {
    for (const auto& r : m_records) {
        if (r->id == id && r->pos == pos) {
            *r = MercenaryInfoEx();
            return r.get();
        }
    }
    m_records.push_back(std::make_unique<MercenaryInfoEx>());
    return m_records.back().get();
}

void MercenaryManagerEx::onGetMercenaryData(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MaChaiListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        // A refused list is no list: the records stay, but the screens waiting still hear of it.
        logReturn("onGetMercenaryData", __LINE__, answer->result());
        TMessage::getInstance()->sendMsg(kDataRebuilt);
        return;
    }
    // Emptied only after the result was checked, so a refused answer leaves the lists standing.
    // The records survive this, since the lists merely point at them.
    clearDatas();
    for (const MaChaiData& d : answer->data()) {
        const int id = static_cast<int>(d.id());
        const tagMachaiExSet* set = store().m_MachaiExSet.getDataById(id);
        if (set == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "onGetMercenaryData: henchman %d has no row, skipped", id);
            continue;
        }
        const std::optional<uint32_t> place = supportPlace(d);
        // Only state 1 requires a valid place. Such an entry is dropped whole, not listed without
        // its slot.
        if (d.state() == 1 && !place) {
            GameDebugger::sendLog(kLogTag, 0, "onGetMercenaryData: 164 henchman %d statepos %u is no support slot, skipped",
                                  id, d.statepos());
            continue;
        }
        // Must come before the record is touched: the getters below assert on missing rows, and a
        // skipped entry must not reset a record that a screen still holds.
        if (const char* field = fieldWithoutRow(d, set->expClass)) {
            GameDebugger::sendLog(kLogTag, 0, "onGetMercenaryData: 164 henchman %d %s outside the tables, skipped", id,
                                  field);
            continue;
        }
        MercenaryInfoEx* r = recordFor(id, static_cast<int>(d.pos()));
        r->id = id;
        r->star_lv = static_cast<int32_t>(d.star_lv());
        r->lv = static_cast<int32_t>(d.lv());
        r->pos = static_cast<int32_t>(d.pos());
        r->fc = static_cast<int32_t>(d.fc());
        r->state = static_cast<int32_t>(d.state());
        r->levelexp = static_cast<int32_t>(d.levelexp());
        r->statepos = static_cast<int32_t>(d.statepos());
        r->originData = set;
        r->dan = set->expClass;
        // Start at 0, so the record gets 0 for any value the helper does not write.
        uint32_t merge = 0, cost = 0, sell = 0;
        m_helper.getMergeMachai(d.id(), d.levelexp(), &merge, &cost);
        m_helper.getSellMachai(d.id(), d.levelexp(), &sell);
        r->mergeExp = static_cast<int32_t>(merge);
        r->mergeCost = static_cast<int32_t>(cost);
        r->sellPrice = static_cast<int32_t>(sell);
        // These getters read lv, star_lv, levelexp, dan and id from the record, so they must
        // follow the assignments above. A henchman that cannot level or gain a star gets a
        // requirement of 0.
        r->needExp = canLevelUp(r) ? getRequiredExp(r) : 0;
        r->needChip = canStarup(r) ? getRequiredChip(r) : 0;
        r->curExp = getExpBaseOnLevel(r);
        r->chipCount = getChipBaseOnStar(r);
        r->attr = m_helper.getAttrEx(id, r->lv, r->star_lv, r->attrs);
        _mercenaryMap[r->dan].push_back(r);
        if (place) getSupportList(r->dan)[*place] = r;
    }
    // The three fields are parallel lists, read only as far as the shortest. With 3 ids, 3 slot
    // counts and 2 purchase counts, two sections are taken.
    const int sections = std::min({answer->section_id_size(), answer->section_slot_size(),
                                   answer->section_buy_count_size()});
    // emplace leaves a section that is already known untouched, so a capacity raised by buyBag()
    // is not replaced by a later list; clear() is what empties the map.
    for (int i = 0; i < sections; ++i)
        _sectionMap.emplace(answer->section_id(i), std::make_pair(answer->section_slot(i), answer->section_buy_count(i)));
    // Sent last, so that a listener reading the manager finds lists, slots and sections complete.
    TMessage::getInstance()->sendMsg(kDataRebuilt);
}

void MercenaryManagerEx::onGetItemData(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    // The same message number answers requests for other bag types, whose contents must not
    // replace the chips.
    if (answer == nullptr || answer->bagtype() != kHenchmanChipBag) return;
    if (answer->result() != 0) {
        logReturn("onGetItemData", __LINE__, answer->result());
        return;
    }
    // The answer replaces the whole bag, so an item it no longer lists counts as 0 in
    // getItemNum(). If an id is repeated, its first entry wins.
    _itemMap.clear();
    for (const MachaiBagGrid& g : answer->chip()) _itemMap.emplace(static_cast<int>(g.id()), g.num());
}

void MercenaryManagerEx::onPlayAnswer(TEvent* event) {
    if (m_playsOut == 0) return;  // the older line-up's answer
    // Counted down before the answer is looked at, so an empty or refused answer also settles one
    // request.
    --m_playsOut;
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr || answer->result() == 0) return;
    logReturn("onPlayAnswer", __LINE__, answer->result());
    // The line-up was already changed locally, so an accepted answer needs no work and only a
    // refusal has to be undone.
    updateDatas();
}

bool MercenaryManagerEx::canLevelUp(const MercenaryInfoEx* r) const {
    return r != nullptr && r->lv < getMaxLevel(r);
}

// 0 when the table has no row for the level or the next one: nothing more can be earned.
int MercenaryManagerEx::getRequiredExp(const MercenaryInfoEx* r) const {
    const tagMachaiExpExSet* currentSet = store().m_MachaiExpExSet.getDataById(r->lv);
    const tagMachaiExpExSet* nextSet = store().m_MachaiExpExSet.getDataById(r->lv + 1);
    if (currentSet == nullptr || nextSet == nullptr) return 0;
    // The table is cumulative, so one level's step is a difference: with 100 at level 5 and 160 at
    // level 6, level 5 needs 60.
    return expAt(r->lv + 1, r->dan) - expAt(r->lv, r->dan);
}

// levelexp holds the henchman's total experience, not the part inside its level. A total of 130 at
// a level that starts at 100 gives 30.
int MercenaryManagerEx::getExpBaseOnLevel(const MercenaryInfoEx* r) const { return r->levelexp - expAt(r->lv, r->dan); }

// Measured against the lowered cap from getMaxLevel(), so the target level has a row. The result
// is 0 or less once the total has reached that level's start.
int MercenaryManagerEx::getRequiredExpForMaxLevel(const MercenaryInfoEx* r) const {
    return expAt(getMaxLevel(r), r->dan) - r->levelexp;
}

// The star's cap, lowered to the last level the experience table reaches from the record's own:
// a level without its row could never be paid for.
int MercenaryManagerEx::getMaxLevel(const MercenaryInfoEx* r) const {
    const int cap = starRow(r->star_lv).maxLevel;
    // A level at or above the cap gets the cap itself, which makes canLevelUp() false.
    if (r->lv >= cap) return cap;
    // With a cap of 40, a henchman at level 37 and rows up to 39, the walk stops at 39.
    int reached = r->lv;
    while (reached < cap && store().m_MachaiExpExSet.getDataById(reached + 1) != nullptr) ++reached;
    return reached;
}

// Both the henchman's own limit and the star table must allow another star. Chips are not
// considered here; hasAnyStarAble() compares those separately.
bool MercenaryManagerEx::canStarup(const MercenaryInfoEx* r) const {
    return r != nullptr && r->star_lv < rowOf(r).maxStar && store().m_MachaiStarUpExSet.getDataById(r->star_lv + 1) != nullptr;
}

// The price of the next star stands in the row of the current one.
int MercenaryManagerEx::getRequiredChip(const MercenaryInfoEx* r) const { return starRow(r->star_lv).chips; }

int MercenaryManagerEx::getChipBaseOnStar(const MercenaryInfoEx* r) const {
    return static_cast<int>(getItemNum(rowOf(r).chipItem));
}

unsigned MercenaryManagerEx::getItemNum(int itemId) const {
    auto it = _itemMap.find(itemId);
    return it == _itemMap.end() ? 0u : it->second;
}

bool MercenaryManagerEx::checkHaveMix() const {
    return std::any_of(std::begin(kPotions), std::end(kPotions), [this](int id) { return getItemNum(id) != 0; });
}

// Not const, because getMercenaryInfoList() adds an empty list for a dan it does not know yet.
bool MercenaryManagerEx::hasAnyLvUpAble(int dan) {
    const auto& list = getMercenaryInfoList(dan);
    return std::any_of(list.begin(), list.end(), [this](const MercenaryInfoEx* r) { return canLevelUp(r); });
}

bool MercenaryManagerEx::hasAnyStarAble(int dan) {
    const auto& list = getMercenaryInfoList(dan);
    return std::any_of(list.begin(), list.end(),
                       [this](const MercenaryInfoEx* r) { return canStarup(r) && r->chipCount >= r->needChip; });
}

// Searches only the list of the henchman's own dan, so a record that is kept in m_records but no
// longer listed does not count.
bool MercenaryManagerEx::hasMercenary(int id) const {
    const tagMachaiExSet* set = store().m_MachaiExSet.getDataById(id);
    if (set == nullptr) return false;
    auto it = _mercenaryMap.find(set->expClass);
    if (it == _mercenaryMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [id](const MercenaryInfoEx* r) { return r->id == id; });
}

// Creates an empty list for an unknown dan. The reference holds only until clearDatas(), which
// every accepted list answer runs.
std::vector<MercenaryInfoEx*>& MercenaryManagerEx::getMercenaryInfoList(int dan) { return _mercenaryMap[dan]; }

// A dan seen for the first time gets five null slots. As with the lists, the reference ends at
// clearDatas().
MercenaryManagerEx::SupportSlots& MercenaryManagerEx::getSupportList(int dan) {
    auto it = _supportMap.find(dan);
    if (it == _supportMap.end()) it = _supportMap.emplace(dan, SupportSlots{}).first;
    return it->second;
}

int MercenaryManagerEx::getSupportIndex(const MercenaryInfoEx* r) {
    if (r == nullptr) return -1;
    const SupportSlots& slots = getSupportList(r->dan);
    for (int i = 0; i < kSlotCount; ++i)
        if (slots[static_cast<size_t>(i)] == r) return i;
    return -1;
}

int MercenaryManagerEx::getOpenSlotCount(int dan) {
    const uint32_t level = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    auto cached = _openSlotCountMap.find(dan);
    // At level 0 the last count is preferred. Without one the rows are counted anyway, and the
    // result is replaced by the first call made with a real level.
    if (level == 0 && cached != _openSlotCountMap.end()) return cached->second;
    const ResMapTempete<tagMachaiYuanhuExSet>& rows = store().m_MachaiYuanhuExSet;
    int count = 0;
    for (int i = 0; i < rows.getCount(); ++i) {
        const tagMachaiYuanhuExSet& row = rows.getData()[i];
        // If a dan's rows open at 30, 40 and 50, level 45 gives 2.
        if (row.dan == dan && row.openLevel <= level) ++count;
    }
    _openSlotCountMap[dan] = count;
    return count;
}

unsigned MercenaryManagerEx::getBagCap(unsigned section) const {
    auto it = _sectionMap.find(section);
    return it == _sectionMap.end() ? 0u : it->second.first;
}

unsigned MercenaryManagerEx::getBagBuyCount(unsigned section) const {
    auto it = _sectionMap.find(section);
    return it == _sectionMap.end() ? 0u : it->second.second;
}

// Dans 2 and 3 take their text ids in crossed order, so the id cannot be computed from the dan.
// Any other dan has an empty name.
std::string MercenaryManagerEx::getDanName(int dan) const {
    switch (dan) {
        case 1: return textOf(599);
        case 2: return textOf(601);
        case 3: return textOf(600);
        default: return std::string();
    }
}

cocos2d::Color3B MercenaryManagerEx::getColorByQuality(int quality) { return MercenaryManager::getColorByQuality(quality); }

void MercenaryManagerEx::getNextStarAttr(const MercenaryInfoEx* r, float* out, int n) const {
    // The helper is handed only the pointer, not the length, so this is where the buffer's size is
    // checked.
    GAME_ASSERT(n >= PLAYER_ATTR_MAX);
    const tagMachaiStarUpExSet* nextset = store().m_MachaiStarUpExSet.getDataById(r->star_lv + 1);
    if (nextset == nullptr) {
        // No row for the next star: there is none to show.
        std::fill(out, out + n, 0.0f);
        return;
    }
    m_helper.getAttrEx(r->id, r->lv, r->star_lv + 1, out);
}

// Offers the helper every henchman in the table, so it finds ties regardless of what the player
// owns. Matches are appended to `ties`, which is not emptied first, while `effects` also covers
// ties that do not include the henchman.
void MercenaryManagerEx::getTies(const MercenaryInfoEx* r, std::vector<unsigned>& ties, TieEffects& effects) const {
    std::set<uint32_t> candidates;
    const ResMapTempete<tagMachaiExSet>& henchmen = store().m_MachaiExSet;
    for (int i = 0; i < henchmen.getCount(); ++i) candidates.insert(static_cast<uint32_t>(henchmen.getData()[i].id));
    candidates.insert(static_cast<uint32_t>(r->id));
    std::vector<uint32_t> found;
    m_helper.getTiesMachai(candidates, found, effects);
    for (uint32_t tieId : found) {
        const tagMachaiQingyiExSet* data = store().m_MachaiQingyiExSet.getDataById(static_cast<int>(tieId));
        GAME_ASSERT(data);
        // The member array is read up to this count, so a value outside 0 to 5 in the table is cut
        // to the range.
        const int members = std::clamp(data->memberCount, 0, 5);
        if (std::find(data->members, data->members + members, r->id) != data->members + members) ties.push_back(tieId);
    }
}

bool MercenaryManagerEx::checkHaveTie(const MercenaryInfoEx* a, const MercenaryInfoEx* b) {
    if (a == nullptr) return false;
    // A copy, so the trial replacement below leaves the real slots alone.
    std::vector<const MercenaryInfoEx*> others(getSupportList(a->dan).begin(), getSupportList(a->dan).end());
    // Removes a single entry. When `b` is null that is the first empty slot, and when no slot
    // matches nothing is removed.
    auto replaced = std::find(others.begin(), others.end(), b);
    if (replaced != others.end()) others.erase(replaced);
    const ResMapTempete<tagMachaiQingyiExSet>& rows = store().m_MachaiQingyiExSet;
    for (int i = 0; i < rows.getCount(); ++i) {
        const tagMachaiQingyiExSet& tie = rows.getData()[i];
        const int* first = tie.members;
        const int* last = tie.members + std::clamp(tie.memberCount, 0, 5);
        if (std::find(first, last, a->id) == last) continue;
        // `a` counts as present without standing in a slot. For a tie of 1, 2 and 3 with `a` being
        // 1 and 2 and 3 in the slots, the tie is complete, unless 3 is the one replaced.
        const bool complete = std::all_of(first, last, [&](int member) {
            return member == a->id || std::any_of(others.begin(), others.end(), [member](const MercenaryInfoEx* o) {
                       return o != nullptr && o->id == member;
                   });
        });
        if (complete) return true;
    }
    return false;
}

// Expects a henchman that can still level, with needExp set for its current level. From a total of
// 130, 30 into a level that needs 60, a gain of 100 makes the total 230 and leaves 70 in the next
// level.
int MercenaryManagerEx::addExp(MercenaryInfoEx* r, int exp) {
    GAME_ASSERT(r);
    // Gains come from table rows: summed wide, so a gain near the int range still stops at the
    // cap instead of wrapping; what is kept past the cap is cut to the int range at the end.
    const auto narrow = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    int64_t levelexp = int64_t{r->levelexp} + exp;
    int64_t curExp = int64_t{r->curExp} + exp;
    while (curExp >= r->needExp) {
        curExp -= r->needExp;
        r->lv += 1;
        if (!canLevelUp(r)) {
            // Taking the remainder off the total puts it exactly at the start of the cap level. In
            // the example above, with the next level as the cap, 230 - 70 keeps 160.
            r->levelexp = narrow(levelexp - curExp);
            r->curExp = 0;
            updateMercenaryAttr(r, 0, 0);
            return 0;
        }
        r->needExp = getRequiredExp(r);
        r->levelexp = narrow(levelexp);
        r->curExp = narrow(curExp);
        // Runs after levelexp is stored, because the merge and sell values are computed from that
        // total.
        updateMercenaryAttr(r, 0, 0);
    }
    r->levelexp = narrow(levelexp);
    r->curExp = narrow(curExp);
    return r->curExp;
}

// Does not refuse when chips run short, since the star has already been granted; the count stops
// at 0. Holding 50 with needs of 20 and then 40, two stars leave 30 and then 0.
void MercenaryManagerEx::starUp(MercenaryInfoEx* r, int times) {
    GAME_ASSERT(r);
    const int chip = rowOf(r).chipItem;
    auto it = _itemMap.find(chip);
    // The chip bag's own answer can come first and no longer list the chips the star took:
    // none are held then, and the accepted star still counts.
    unsigned held = it != _itemMap.end() ? it->second : 0u;
    for (int i = 0; i < times && canStarup(r); ++i) {
        // Prevents a negative requirement from turning into a huge unsigned one.
        const unsigned need = static_cast<unsigned>(std::max(r->needChip, 0));
        held = held > need ? held - need : 0u;
        r->chipCount = static_cast<int32_t>(held);
        r->star_lv += 1;
        // The row exists because canStarup() looked up the next star before the increase.
        r->needChip = getRequiredChip(r);
    }
    if (it != _itemMap.end()) it->second = held;
    // A new star raises the level cap, so the level's requirement is known again.
    r->needExp = canLevelUp(r) ? getRequiredExp(r) : 0;
    updateMercenaryAttr(r, 0, 0);
    // Other henchmen may be paid with the same chip item, so their copies of the count are renewed
    // too.
    refreshChipCounts();
}

void MercenaryManagerEx::refreshChipCounts() {
    for (auto& [dan, list] : _mercenaryMap)
        for (MercenaryInfoEx* r : list) r->chipCount = getChipBaseOnStar(r);
}

// Spending more than is held leaves 0, and the entry stays in the map. The count is converted to
// unsigned, so it must not be negative.
void MercenaryManagerEx::useItem(int itemId, int count) {
    auto it = _itemMap.find(itemId);
    if (it == _itemMap.end()) return;
    const unsigned spent = static_cast<unsigned>(count);
    it->second = it->second < spent ? 0u : it->second - spent;
}

// Removes the pointers from the list and the slots before the record is freed, while r->dan can
// still be read. The caller must not use `r` afterwards.
void MercenaryManagerEx::deleteMercenary(MercenaryInfoEx* r) {
    if (r == nullptr) return;
    auto& list = getMercenaryInfoList(r->dan);
    list.erase(std::remove(list.begin(), list.end(), r), list.end());
    for (MercenaryInfoEx*& slot : getSupportList(r->dan))
        if (slot == r) slot = nullptr;
    // Gone from the store too, so a screen's kept id and position no longer find a sold henchman.
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [r](const std::unique_ptr<MercenaryInfoEx>& kept) { return kept.get() == r; }),
                    m_records.end());
}

// The offsets compute attributes for another level or star without changing lv or star_lv. The
// result is still stored in the record, so it stays there until a call with 0, 0. Prices always
// follow the current total.
void MercenaryManagerEx::updateMercenaryAttr(MercenaryInfoEx* r, int dLevel, int dStar) {
    GAME_ASSERT(r);
    r->attr = m_helper.getAttrEx(r->id, r->lv + dLevel, r->star_lv + dStar, r->attrs);
    // Computed from the attributes assigned just above, so the order matters.
    r->fc = static_cast<int32_t>(m_helper.__getFightCapcityEx(r->attr));
    uint32_t merge = 0, cost = 0, sell = 0;
    const uint32_t total = static_cast<uint32_t>(r->levelexp);
    // A non-zero return keeps the earlier merge values instead of overwriting them.
    if (m_helper.getMergeMachai(static_cast<uint32_t>(r->id), total, &merge, &cost) == 0) {
        r->mergeExp = static_cast<int32_t>(merge);
        r->mergeCost = static_cast<int32_t>(cost);
    }
    if (m_helper.getSellMachai(static_cast<uint32_t>(r->id), total, &sell) == 0) r->sellPrice = static_cast<int32_t>(sell);
}

void MercenaryManagerEx::addSupport(MercenaryInfoEx* r, unsigned long slot) {
    GAME_ASSERT(r);
    GAME_ASSERT(slot < 3 * kSlotCount);
    // statepos counts from 1 across all dans, while the array index restarts in each dan: slot 7
    // gives statepos 8 and index 2.
    r->statepos = static_cast<int32_t>(slot + 1);
    r->state = 1;
    getSupportList(r->dan)[slot % kSlotCount] = r;
}

void MercenaryManagerEx::swapSupport(MercenaryInfoEx* src, MercenaryInfoEx* dst) {
    GAME_ASSERT(src && dst);
    // Both must share a dan, since only that dan's slots are searched.
    GAME_ASSERT(src->dan == dst->dan);
    // Without a place to hand over, nothing is changed.
    if (dst->state == 0 || dst->state == 2) return;
    src->state = dst->state;
    src->statepos = dst->statepos;
    // A record sits in one slot at most: the slot src leaves becomes empty.
    for (MercenaryInfoEx*& slot : getSupportList(src->dan)) {
        // This test has to come first: in the opposite order, the slot just given to `src` would
        // be emptied again at once.
        if (slot == src) slot = nullptr;
        if (slot == dst) slot = src;
    }
    dst->state = 0;
    dst->statepos = 0;
}

void MercenaryManagerEx::buyBag(int section) {
    // An unknown section starts at 0 slots and 0 purchases.
    auto& entry = _sectionMap[static_cast<unsigned>(section)];
    const int rows = store().m_MachaiBagExSet.getCount();
    // The purchase number is also the row id, so the last row bounds it: with 6 rows, the count
    // stops at 5.
    if (static_cast<int>(entry.second) >= rows - 1) return;
    entry.second += 1;
    // A purchase without a row is still counted, but adds no slots.
    if (const tagMachaiBagExSet* row = store().m_MachaiBagExSet.getDataById(static_cast<int>(entry.second)))
        entry.first += static_cast<unsigned>(row->slots);
}

MercenaryInfoEx* MercenaryManagerEx::findMercenary(int id, int pos) const {
    for (const auto& r : m_records)
        if (r->id == id && r->pos == pos) return r.get();
    return nullptr;
}

}  // namespace fightNS
