/*
 * Tells a player who has used up an allowance which VIP level grants more, and leads on to the VIP
 * screen. A type picks a row of the column table, which says where the allowance lies in a VIP row
 * and which texts to show. initVipTips stores the type and builds the texts, then shows a dialog
 * in town or a floating notice elsewhere. The dialog's confirm handler uses the stored type again,
 * so initVipTips must have run before it.
 */
#include "modules/common/ResetManager.h"

#include <cstddef>

#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "inc/TableRecordField.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {
namespace {

constexpr unsigned int kDialog = 42;
constexpr unsigned int kVip = 43;
constexpr unsigned int kVipDetails = 44;
constexpr unsigned int kDiamondToGold = 77;
constexpr int kPrivilegesView = 0;
constexpr int kHintText = 355;
constexpr int kLevelText = 357;

// One allowance: its column of the VIP table, its main text (357 is formatted with the next
// level), whether a higher level earns the hint, whether the player's own value counts as 0.
struct Column {
    size_t offset;
    int text;
    bool hint;
    bool ownIsZero;
};
// The index is the type, so the order must not change: type 1 reads offset 36 and shows text 86.
// Types 18 and 19 are the two whose own value counts as 0.
constexpr Column kColumns[ResetManager::kLastType + 1] = {
    {32, 117, true, false},  {36, 86, true, false},   {56, 351, true, false},  {44, 117, true, false},
    {52, 117, true, false},  {60, 117, true, false},  {68, 356, true, false},  {72, 357, false, false},
    {76, 356, true, false},  {84, 357, false, false}, {88, 357, false, false}, {92, 357, false, false},
    {96, 357, false, false}, {104, 357, false, false}, {108, 357, false, false}, {112, 357, false, false},
    {120, 356, true, false}, {40, 356, true, false},  {156, 356, true, true},  {152, 356, true, true},
    {160, 357, false, false},
};

const Column* columnOf(int type) { return type >= 0 && type <= ResetManager::kLastType ? &kColumns[type] : nullptr; }

int myVipLevel() { return static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getVipLevel()); }

}  // namespace

// Created on the first call and kept until the process ends.
ResetManager* ResetManager::getInstance() {
    static ResetManager* instance = new ResetManager();
    return instance;
}

int ResetManager::getMyResetTimesByType(int type) const {
    const Column* column = columnOf(type);
    if (!column || column->ownIsZero) return 0;
    return getEachLevelResetTimes(type, myVipLevel());
}

int ResetManager::getEachLevelResetTimes(int type, int level) const {
    const Column* column = columnOf(type);
    if (!column) return 0;
    const tagVIPSet* row = GameConfigData::getInstance()->m_VIPSet.getDataById(level);
    return row ? tableFieldAt(row, column->offset) : 0;  // a level without its row grants nothing
}

// Takes the first row in table order that grants more than the player has, so the table must list
// levels in ascending order for this to be the nearest one. With 2 now and rows granting 1, 2, 2,
// 5, it returns the id of the fourth. When no row grants more, the player's own level comes back,
// which callers read as no better level.
int ResetManager::getNextVipLevelByType(int type) const {
    const int own = getMyResetTimesByType(type);
    const auto& resets = GameConfigData::getInstance()->m_VIPResetSet;
    const tagVIPResetSet* rows = resets.getData();
    for (int i = 0; rows && i < resets.getCount(); ++i) {
        if (getEachLevelResetTimes(type, rows[i].id) > own) return rows[i].id;
    }
    return myVipLevel();
}

void ResetManager::setContent(int type) {
    const int next = getNextVipLevelByType(type);
    const Column* column = columnOf(type);
    if (!column) return;  // no column: both texts stay
    if (column->text == kLevelText)
        m_mainText = formatTableText(tableText(kLevelText).c_str(), std::to_string(next));
    else
        m_mainText = tableText(column->text);
    // Types whose own value counts as 0 can find a row at or below the player's level; that earns
    // no hint either.
    if (next <= myVipLevel())
        m_hintText.clear();
    else if (column->hint)
        m_hintText = formatTableText(tableText(kHintText).c_str(), std::to_string(next));
}

void ResetManager::initVipTips(int type, void* parent) {
    m_type = type;
    // Cleared first because setContent leaves both texts as they are for a type without a column.
    m_mainText.clear();
    m_hintText.clear();
    if (!GameServerData::getInstance()->inTown) {
        setContent(type);
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            m_hintText.empty() ? m_mainText : m_mainText + "," + m_hintText);
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, true));
    if (!dialog) return;
    dialog->registerTarget(parent);
    setContent(type);
    dialog->bindData4(m_mainText.c_str(), m_hintText.c_str(), &m_certain, &m_cancel);
}

void ResetManager::onCancelClick(TEvent*) { TowerMediatorManager::getInstance()->releaseMediator(kDialog); }

void ResetManager::onCertainClick(TEvent*) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* dialog = town->getMediator(kDialog, false);
    // Read while the dialog still exists, since the VIP screen takes over its parent below.
    void* dialogParent = dialog ? dialog->getTarget() : nullptr;
    if (town->getMediator(kDiamondToGold, false)) town->releaseMediator(kDiamondToGold);
    if (town->getMediator(kVip, false)) {
        // An open VIP screen goes together with its details, so that the lookup below starts from
        // a new one.
        town->releaseMediator(kVip);
        town->releaseMediator(kVipDetails);
    }
    if (auto* vip = dynamic_cast<VIPUIMediator*>(town->getMediator(kVip, true))) {
        if (!vip->getTarget()) vip->registerTarget(dialogParent);
        // Worked out again at the click, so it follows the VIP level the player has by then.
        vip->setViewLevel(getNextVipLevelByType(m_type));
        vip->setViewType(kPrivilegesView);
        vip->setVisible(true);
    }
    town->releaseMediator(kDialog);
}

}  // namespace fightNS
