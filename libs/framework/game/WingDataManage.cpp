/*
 * Holds the owned wings and decides whether the player can pay for an upgrade. A good list answer
 * replaces the owned wings as a whole, while the id list comes from the wing table through
 * iniData. The upgrade tests pick the best wing, find its table row by id, star and evolution
 * level, and compare the row's costs with the bag and the player's attributes. The evolution test
 * reads the last entry of the id list, so iniData has to run before it.
 */
#include "game/WingDataManage.h"

#include "WingGetAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kWingList = 146;
constexpr int kFirstWingPriceRow = 31;
constexpr int kMaxStar = 10;
constexpr int kMaxEvolution = 5;
}  // namespace

WingDataManage::WingDataManage() : m_handle(this, &WingDataManage::onAnswerWingList) {
    ServerTool::getInstance()->listenMsg(kWingList, m_handle);
}

void WingDataManage::iniData() {
    m_wingIds.clear();
    const ResMultiMapTempete<tagWingSet>& table = GameConfigData::getInstance()->m_WingSet;
    for (int i = 0; i < table.getCount(); ++i) {
        const int32_t id = table.getData()[i].id;
        // Only neighbours are compared: ids 1, 1, 2, 2, 1 give 1, 2, 1. A zero id is exempt, so 0,
        // 0 keeps both.
        if (!m_wingIds.empty() && m_wingIds.back() != 0 && m_wingIds.back() == id) continue;
        m_wingIds.push_back(id);
    }
}

wingData WingDataManage::getTheBestWing() const {
    if (m_wings.size() == 1) return m_wings.front();
    const wingData* best = nullptr;
    // Strictly greater, so among records sharing the highest id the first one wins. The comparison
    // is unsigned, so a negative id would rank above the positive ones.
    for (const wingData& w : m_wings)
        if (best == nullptr || static_cast<uint32_t>(w.id) > static_cast<uint32_t>(best->id)) best = &w;
    return best == nullptr ? wingData() : *best;
}

wingData WingDataManage::getTheWingDataById(int id) const {
    for (const wingData& w : m_wings)
        if (w.id == id) return w;
    return wingData();
}

bool WingDataManage::isHaveThisWing(int id) const {
    for (const wingData& w : m_wings)
        if (w.id == id) return true;
    return false;
}

bool WingDataManage::getTheWingState(int id) const {
    for (const wingData& w : m_wings)
        if (w.id == id) return w.state != 0;
    return false;
}

void WingDataManage::setWingDataByidWithOutState(const wingData& w) {
    for (wingData& own : m_wings) {
        if (own.id != w.id) continue;
        own.starLevel = w.starLevel;
        own.evolutionLevel = w.evolutionLevel;
    }
}

bool WingDataManage::setWingState(int id, int state) {
    bool found = false;
    for (wingData& own : m_wings) {
        if (own.id != id) continue;
        own.state = state;
        found = true;
    }
    return found;
}

bool WingDataManage::canUpgrade(Material material) const {
    if (m_wings.empty()) return false;
    const wingData best = getTheBestWing();
    if (material == Material::Evolution) {
        // The last id of the table counts as the final wing and cannot evolve. With an empty id
        // list this check is passed over and the table row decides.
        if (!m_wingIds.empty() && m_wingIds.back() == best.id) return false;
        // Both levels must match exactly: star 10 with evolution level 4 is refused here.
        if (best.starLevel != kMaxStar || best.evolutionLevel != kMaxEvolution) return false;
    }
    const tagWingSet* r =
        GameConfigData::getInstance()->m_WingSet.getDataByIdAndStarAndEvol(best.id, best.starLevel, best.evolutionLevel);
    if (r == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "WingDataManage: no wing row %d %d %d", best.id, best.starLevel,
                              best.evolutionLevel);
        return false;
    }
    const int32_t item = material == Material::Star ? r->starItem : material == Material::Step ? r->stepItem : r->evolveItem;
    // A zero item id means the row does not offer this kind of upgrade, so it is refused before
    // the costs are compared.
    if (item == 0) return false;
    GameServerData* hub = GameServerData::getInstance();
    // The three kinds share the row's item count, gold and wing power; only the item id differs,
    // and a step also asks for a player level.
    if (hub->getBagItems()->getNumByTypeAndID(item, 1) < r->itemCount) return false;
    const PlayerMyself* player = hub->getPlayerMyself();
    if (player->getGold() < static_cast<uint32_t>(r->gold)) return false;
    if (player->getWingPower() < r->power) return false;
    if (material == Material::Step && player->getLevel() < static_cast<uint32_t>(r->level)) return false;
    return true;
}

bool WingDataManage::isCanUpStar() const { return canUpgrade(Material::Star); }
bool WingDataManage::isCanUpSteps() const { return canUpgrade(Material::Step); }
bool WingDataManage::isCanEvolution() const { return canUpgrade(Material::Evolution); }

bool WingDataManage::isNeedShowRed() const {
    if (!m_wings.empty()) return isCanUpStar() || isCanUpSteps() || isCanEvolution();
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kFirstWingPriceRow);
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "WingDataManage: no formula row %d", kFirstWingPriceRow);
        return false;
    }
    // 12 / 4 is integer division, so this asks the row for value 3.
    const uint32_t price = static_cast<uint32_t>(row->floatValue(12 / 4));
    return GameServerData::getInstance()->getPlayerMyself()->getGold() >= price;
}

// A null or failed answer returns before the clear, so the old list survives it; a good answer
// without wings empties the list. Edits made through addWing or setWingState since the last list
// are replaced.
void WingDataManage::onAnswerWingList(TEvent* event) {
    const WingGetAnswer* a = event == nullptr ? nullptr : static_cast<const WingGetAnswer*>(event->data);
    if (a == nullptr) return;
    if (a->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "onAnswerWingList", __LINE__, static_cast<int>(a->result()));
        return;
    }
    m_wings.clear();
    for (const WingData& d : a->data()) {
        wingData w;
        w.id = static_cast<int32_t>(d.id());
        w.state = static_cast<int32_t>(d.state());
        w.starLevel = static_cast<int32_t>(d.star_lv());
        w.evolutionLevel = static_cast<int32_t>(d.quality_lv());
        m_wings.push_back(w);
    }
}

}  // namespace fightNS
