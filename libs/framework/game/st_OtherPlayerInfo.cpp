/*
 * Guards the attribute block against ids out of range and completes a skill-list answer from the
 * skill table. judgeSkillList asks isInSkillList about each row that passes its own filters, and
 * both read the shared skill table, which has to be loaded before.
 */
#include "game/st_OtherPlayerInfo.h"

#include <cmath>

#include "SkillListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr uint32_t kMaxListedSkillId = 10000000;
}

uint32_t attrToUnsigned(float value) {
    // 9.2e18 lies just under 2^63, about 9.223e18; converting a float beyond that to int64_t is
    // undefined. Going through int64_t lets -1.5 become -1 and then 4294967295.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

st_OtherPlayerInfo::st_OtherPlayerInfo() : m_petStateTime(std::time(nullptr)) {
    for (uint32_t& s : m_skills) s = 0;
}

bool st_OtherPlayerInfo::setAttr(uint32_t id, double value) {
    if (id >= static_cast<uint32_t>(ATTR_ID_COUNT)) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: attribute id %u out of range, skipped", "setAttr", id);
        return false;
    }
    return m_attr.values.set(static_cast<int>(id), value);
}

uint32_t st_OtherPlayerInfo::getMyselfVipLevel() const {
    const uint32_t vip = getVipLevel(), tmp = getAttrUnsigned(ATTR_TMP_VIP_LEVEL);
    return vip > tmp ? vip : tmp;
}

void st_OtherPlayerInfo::judgeSkillList(SkillListAnswer* answer) const {
    if (answer == nullptr) return;
    const ResMapTempete<tagSkillSet>& skills = GameConfigData::getInstance()->m_SkillSet;
    const uint32_t level = getLevel();
    const int job = static_cast<int>(getJob());
    for (int i = 0; i < skills.getCount(); ++i) {
        const tagSkillSet& s = skills.getData()[i];
        const int32_t id = s.id, hidden = s.hidden, sJob = s.iJob, need = s.needLevel;
        if (hidden == 1 || id % 1000 == 0 || sJob != job) continue;
        if (level < static_cast<uint32_t>(need)) continue;
        // The answer grows during the loop, so of two fitting rows 1101 and 1102 the one appended
        // first keeps the other out.
        if (isInSkillList(id, answer)) continue;
        answer->add_skilllist(static_cast<uint32_t>(id));
    }
}

bool st_OtherPlayerInfo::isInSkillList(int id, const SkillListAnswer* answer) {
    if (answer == nullptr) return false;
    const ResMapTempete<tagSkillSet>& skills = GameConfigData::getInstance()->m_SkillSet;
    for (uint32_t b : answer->skilllist()) {
        // The upper bound also keeps the cast to int below within range.
        if (b == 1 || b > kMaxListedSkillId) continue;
        const tagSkillSet* record = skills.getDataById(static_cast<int>(b));
        if (record == nullptr) continue;
        const int32_t hidden = record->hidden;
        if (hidden == 1) continue;
        // Integer division compares the hundreds: 1203 and 1250 both give 12, while 1301 gives 13.
        if (static_cast<int>(b) / 100 == id / 100) return true;
    }
    return false;
}

}  // namespace fightNS
