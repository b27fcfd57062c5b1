/*
 * Looks up login texts by id, so that screens get an empty string instead of a null row.
 */
#include "modules/login/LoginTexts.h"

#include <cstring>

#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {

std::string loginText(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row != nullptr ? fieldText(row->text) : std::string();
}

}  // namespace fightNS
