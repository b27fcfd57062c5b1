#include "game/st_OtherPlayerInfo.h"

#include <cmath>

#include "comm/GameDebugger.h"

namespace fightNS {

uint32_t attrToUnsigned(float value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

st_OtherPlayerInfo::st_OtherPlayerInfo() {
    for (float& v : m_attrValues) v = 0.0f;
    for (uint32_t& s : m_skills) s = 0;
}

bool st_OtherPlayerInfo::setAttr(uint32_t id, float value) {
    if (id >= ATTR_ID_COUNT) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: attribute id %u out of range, skipped", "setAttr", id);
        return false;
    }
    m_attrValues[id] = value;
    return true;
}

uint32_t st_OtherPlayerInfo::getAttrUnsigned(int id) const { return attrToUnsigned(getAttr(id)); }

}  // namespace fightNS
