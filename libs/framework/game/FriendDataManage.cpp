#include "game/FriendDataManage.h"

#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr int kFriendLimitRow = 15;
}

void FriendDataManage::iniData() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kFriendLimitRow);
    if (row == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no formula row %d", "FriendDataManage::iniData", kFriendLimitRow);
        return;
    }
    m_friendLimit = static_cast<int>(row->floatValue(4));
}

}  // namespace fightNS
