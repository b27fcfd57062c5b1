/*
 * Looks up display names in the Chinese text table, with positions added to a fixed first row and
 * item types mapped to a row by itemKindCaptionTextId().
 */
#include "modules/common/DescManager.h"

#include "comm/SingletonHolder.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

std::string chinese(int textId) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    return row ? std::string(row->text) : std::string();
}

}  // namespace

DescManager* DescManager::getInstance() { return SingletonHolder<DescManager>::Instance(); }

// Position 3 reads row 69 + 3 = 72.
std::string DescManager::getDescByEquipPos(int pos) { return pos >= 0 && pos <= 7 ? chinese(69 + pos) : ""; }

std::string DescManager::getDescByJewerlyPos(int pos) { return pos >= 0 && pos <= 5 ? chinese(572 + pos) : ""; }

std::string DescManager::getDescByItemPos(int type) { return chinese(itemKindCaptionTextId(type)); }

}  // namespace fightNS
