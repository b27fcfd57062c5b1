#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"

#include <algorithm>

#include "DragonListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/tables/FashionWingRecords.h"
#include "inc/tables/TableRecord.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kListAnswer = 178;
constexpr int kNotEnoughText = 361;
constexpr int kRiseOffset = 20, kPerTenThousand = 10000;
constexpr int kMainPoint = 1;
constexpr int kPointPairs = 4, kMapPairs = 3;

GameConfigData* tables() { return GameConfigData::getInstance(); }

}  // namespace

const int LEFT_PROPER_DESC_TYPES[8] = {1, 2, 3, 6, 8, 10, 9, 7};

DragonDesignUIModle::~DragonDesignUIModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kListAnswer, m_listAnswer);
}

void DragonDesignUIModle::inited() {
    if (!m_listening) ServerTool::getInstance()->listenMsg(kListAnswer, m_listAnswer);
    m_listening = true;
    m_currentMap = 0;
    m_completedMaps = 0;
    loadMaps();
}

void DragonDesignUIModle::loadMaps() {
    m_mapCount = 0;
    int rows = 0;
    forEachRecord(tables()->m_DragonDesignMapSet, [&](const tagDragonDesignMapSet& map) {
        ++rows;
        if (m_mapCount >= kMaxMaps) return true;
        m_mapIds[m_mapCount] = map.id;
        m_mainPointCounts[m_mapCount] = countDragonMainPoints(tables()->m_DragonSet, map.id);
        ++m_mapCount;
        return true;
    });
    if (rows > kMaxMaps) GameDebugger::sendLog(kTag, 0, "dragon pattern: %d maps, the first %d kept", rows, kMaxMaps);
}

int DragonDesignUIModle::indexOfMap(int mapId) const {
    for (int i = 0; i < m_mapCount; ++i)
        if (m_mapIds[i] == mapId) return i;
    return -1;
}

void DragonDesignUIModle::applyPair(int type, int value) {
    if (auto held = m_attrTotals.find(type); held != m_attrTotals.end()) {
        held->second += value;
        return;
    }
    auto raised = m_attrTotals.find(type - kRiseOffset);
    if (raised == m_attrTotals.end()) return;
    // In 64 bits: a large total times its rise must not wrap.
    const int64_t rise = static_cast<int64_t>(value) * raised->second / kPerTenThousand;
    raised->second = static_cast<int32_t>(std::clamp<int64_t>(raised->second + rise, INT32_MIN, INT32_MAX));
}

void DragonDesignUIModle::calculatePropMap(int pointId) {
    const tagDragonSet* point = tables()->m_DragonSet.getDataById(pointId);
    if (point == nullptr) return;
    const int n = usedCount(point->attrCount, kPointPairs);
    for (int i = 0; i < n && point->attrs[i].type != 0; ++i) applyPair(point->attrs[i].type, point->attrs[i].value);
}

DragonDesignUIModle::Progress DragonDesignUIModle::rebuild(const std::vector<uint32_t>& lit, bool followProgress,
                                                         bool selectedSidePoint, bool playMapAnimation) {
    for (int type : LEFT_PROPER_DESC_TYPES) m_attrTotals[type] = 0;
    m_allComplete = false;
    m_litPoints.clear();
    Progress out;
    const auto shown = [&] { return m_currentMap >= 0 && m_currentMap < m_mapCount ? m_mapIds[m_currentMap] : 0; };
    out.targetMap = shown();
    int highest = 0, mains = 0;
    for (uint32_t raw : lit) {
        const int id = static_cast<int>(raw);
        const tagDragonSet* point = tables()->m_DragonSet.getDataById(id);
        if (point == nullptr) {
            GameDebugger::sendLog(kTag, 0, "dragon pattern: lit point %d has no row", id);
            continue;
        }
        if (!m_litPoints.insert(id).second) {
            GameDebugger::sendLog(kTag, 0, "dragon pattern: lit point %d listed again", id);
            continue;
        }
        if (point->mapId > highest) {
            highest = point->mapId;
            mains = point->kind == kMainPoint ? 1 : 0;
        } else if (point->mapId == highest && point->kind == kMainPoint) {
            ++mains;
        }
        calculatePropMap(id);
    }
    if (!lit.empty() && highest >= 1 && followProgress) {
        if (selectedSidePoint) {
            out.targetMap = highest;
        } else {
            const int k = indexOfMap(highest);
            out.targetMap = highest;
            if (k >= 0) {
                m_completedMaps = k;
                const bool complete = mains == m_mainPointCounts[k];
                if (!complete) {
                    out.look = BonusLook::Disabled;
                } else if (k < m_mapCount - 1) {
                    m_completedMaps = k + 1;
                    out.targetMap = m_mapIds[k + 1];
                    out.look = BonusLook::Disabled;
                    out.animate = playMapAnimation;
                } else {
                    out.look = BonusLook::Enabled;
                    m_allComplete = true;
                    m_completedMaps = m_mapCount;
                    out.animate = playMapAnimation;
                }
            }
        }
    }
    for (int i = 0; i < m_completedMaps && i < m_mapCount; ++i) {
        const tagDragonDesignMapSet* map = tables()->m_DragonDesignMapSet.getDataById(m_mapIds[i]);
        if (map == nullptr) continue;
        const int n = usedCount(map->attrCount, kMapPairs);
        for (int j = 0; j < n && map->attrs[j].type != 0; ++j) applyPair(map->attrs[j].type, map->attrs[j].value);
    }
    return out;
}

void DragonDesignUIModle::onDragonMapListCallBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const DragonListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        if (answer->result() == kResultNotEnough) CommonTipsManage::getInstance()->playAnimTipsText(kNotEnoughText);
        return;
    }
    const Progress p = rebuild(std::vector<uint32_t>(answer->dragon().begin(), answer->dragon().end()), true, false, false);
    if (const int i = indexOfMap(p.targetMap); i >= 0) m_currentMap = i;
}

}  // namespace fightNS
