#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comm/MercenaryHelper.h"
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "game/MercenaryInfoEx.h"

class TEvent;

namespace fightNS {

// The player's henchmen of the newer generation: the owned records by tier ("dan"), the five
// support slots of every dan, the bought bag capacity per section and the chip bag (bag type 9).
// Filled from the list answer (164) and the chip bag (27 of type 9); the screens apply their
// confirmed actions through the state changes below, so they redraw without asking again.
// Records handed out stay valid until clear() (the return to login): a new list refills the
// record of the same id and pos in place, and records dropped from the lists are kept aside.
// Main thread only.
class MercenaryManagerEx {
public:
    static constexpr int kDataRebuilt = 2000;
    static constexpr int kSlotCount = 5;
    using SupportSlots = std::array<MercenaryInfoEx*, kSlotCount>;
    using TieEffects = std::map<unsigned, std::vector<std::pair<unsigned, unsigned>>>;

    static MercenaryManagerEx* getInstance();
    // Clears the manager when it has been made; nothing otherwise (the return to login).
    static void clearIfMade();
    MercenaryManagerEx(const MercenaryManagerEx&) = delete;
    MercenaryManagerEx& operator=(const MercenaryManagerEx&) = delete;

    // Asks for the chip bag, then for the whole henchman list.
    void updateDatas();
    void sendGetItemData();
    void sendGetData();
    // Empties the lists and support slots; sections, items and the slot cache stay.
    void clearDatas();
    // Forgets everything, records included (the return to login).
    void clear();

    bool canLevelUp(const MercenaryInfoEx* r) const;
    int getRequiredExp(const MercenaryInfoEx* r) const;
    int getExpBaseOnLevel(const MercenaryInfoEx* r) const;
    int getRequiredExpForMaxLevel(const MercenaryInfoEx* r) const;
    int getMaxLevel(const MercenaryInfoEx* r) const;
    bool canStarup(const MercenaryInfoEx* r) const;
    int getRequiredChip(const MercenaryInfoEx* r) const;
    int getChipBaseOnStar(const MercenaryInfoEx* r) const;
    unsigned getItemNum(int itemId) const;
    bool checkHaveMix() const;
    bool hasAnyLvUpAble(int dan);
    bool hasAnyStarAble(int dan);
    bool hasMercenary(int id) const;
    // The record named by `id` and `pos`, listed or kept aside; null once clear() forgot it.
    MercenaryInfoEx* findMercenary(int id, int pos) const;
    std::vector<MercenaryInfoEx*>& getMercenaryInfoList(int dan);
    SupportSlots& getSupportList(int dan);
    int getSupportIndex(const MercenaryInfoEx* r);
    // Open support slots of the dan at the player's level; the cached count while the level is 0.
    int getOpenSlotCount(int dan);
    unsigned getBagCap(unsigned section) const;
    unsigned getBagBuyCount(unsigned section) const;
    std::string getDanName(int dan) const;
    static cocos2d::Color3B getColorByQuality(int quality);
    // The attributes the henchman would have with one more star at its level, all 0 when the star
    // table ends there; n >= PLAYER_ATTR_MAX.
    void getNextStarAttr(const MercenaryInfoEx* r, float* out, int n) const;
    // The ties that include the henchman, with the (attribute, bonus) pairs of every tie found.
    void getTies(const MercenaryInfoEx* r, std::vector<unsigned>& ties, TieEffects& effects) const;
    // Whether putting `a` into its dan's slots in place of `b` (an empty slot when null)
    // completes a tie that includes `a`.
    bool checkHaveTie(const MercenaryInfoEx* a, const MercenaryInfoEx* b);
    MercenaryHelper* getHelper() { return &m_helper; }

    // Adds experience; returns what is left inside the resulting level (0 at the star's level cap,
    // where the excess is lost).
    int addExp(MercenaryInfoEx* r, int exp);
    // Up to `times` stars while the henchman can gain one, paid with its chips.
    void starUp(MercenaryInfoEx* r, int times);
    void useItem(int itemId, int count);
    void deleteMercenary(MercenaryInfoEx* r);
    void updateMercenaryAttr(MercenaryInfoEx* r, int dLevel, int dStar);
    // Puts the record into global support slot `slot` (0 to 14).
    void addSupport(MercenaryInfoEx* r, unsigned long slot);
    void swapSupport(MercenaryInfoEx* src, MercenaryInfoEx* dst);
    void buyBag(int section);
    // Sends the newer line-up change (161): global slot, the henchman placed and the one it
    // replaces (0, 0 for an empty slot). A refused answer asks for the whole list again, which
    // restores the server's line-up over the local change.
    void sendPlay(unsigned slot, unsigned id, unsigned pos, unsigned id2, unsigned pos2);

private:
    MercenaryManagerEx();
    void onGetMercenaryData(TEvent* event);
    void onGetItemData(TEvent* event);
    void onPlayAnswer(TEvent* event);
    MercenaryInfoEx* recordFor(int id, int pos);
    void refreshChipCounts();

    MercenaryHelper m_helper;
    std::map<int, std::vector<MercenaryInfoEx*>> _mercenaryMap;
    std::map<int, SupportSlots> _supportMap;
    std::map<unsigned, std::pair<unsigned, unsigned>> _sectionMap;  // section -> (slots, purchases)
    std::map<int, unsigned> _itemMap;
    std::map<int, int> _openSlotCountMap;
    // Every record made since the last clear(), listed or not.
    std::vector<std::unique_ptr<MercenaryInfoEx>> m_records;
    int m_playsOut = 0;
    std::vector<TEventHandle<MercenaryManagerEx>> m_handles;
};

}  // namespace fightNS
