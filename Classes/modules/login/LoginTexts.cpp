#include "modules/login/LoginTexts.h"

#include <cstring>

#include "inc/GameConfigData.h"

namespace fightNS {

std::string loginText(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row != nullptr ? std::string(row->text, strnlen(row->text, sizeof(row->text))) : std::string();
}

}  // namespace fightNS
