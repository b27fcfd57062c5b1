/*
 * Gates the pet window's tabs by the role's age, sets their red points and moves between the tab
 * screens. petTabsOpen and showPetTabRedPoints read the same UI row, so gate and red points agree.
 * showPetWindowTab hangs new screens on the window's target where it can, and closePetWindow
 * releases them together.
 */
#include "modules/tower/ui/pet/PetTabs.h"

#include <string>

#include "comm/ServerTimeManager.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "modules/tower/ui/pet/PetConfigUIMediator.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"

namespace fightNS {
namespace {

constexpr int kTabsRow = 54;
constexpr int kDayGateText = 801;
constexpr size_t kNoticeBuffer = 128;

int daysSinceCreation() {
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    // The difference is negated because the callers compare the result with openDays as an age
    // that grows.
    return -ServerTimeManager::getInstance()->daysDiff(me->m_createTime);
}

}  // namespace

bool petTabsOpen() {
    const tagUISet* row = GameConfigData::getInstance()->m_UISet.getDataById(kTabsRow);
    if (row == nullptr) return false;
    if (daysSinceCreation() >= row->openDays) return true;
    // The day of creation counts as day 1 in the notice: with openDays 6 the tabs open at an age
    // of 6 days, which is announced as day 7.
    std::string notice = formatTableText(tableText(kDayGateText).c_str(), std::to_string(row->openDays + 1));
    // The length is capped at 127 bytes, counted in bytes and not in characters.
    if (notice.size() >= kNoticeBuffer) notice.resize(kNoticeBuffer - 1);
    CommonTipsManage::getInstance()->playAnimTipsTextByString(notice);
    return false;
}

void showPetTabRedPoints(cocos2d::Node* pets, cocos2d::Node* boss, cocos2d::Node* renown) {
    PetManage* manager = GameServerData::getInstance()->getPetManage();
    if (pets != nullptr) pets->setVisible(manager->checkPetRedPoint(0));
    const tagUISet* row = GameConfigData::getInstance()->m_UISet.getDataById(kTabsRow);
    if (row == nullptr) return;
    const bool open = daysSinceCreation() >= row->openDays;
    if (renown != nullptr) renown->setVisible(open && manager->checkPetFameRedPoint());
    if (boss != nullptr) boss->setVisible(open && manager->checkPetBossRedPoint());
}

void showOpenPetTabRedPoints(cocos2d::Node* pets, cocos2d::Node* boss, cocos2d::Node* renown) {
    PetManage* manager = GameServerData::getInstance()->getPetManage();
    if (pets != nullptr) pets->setVisible(manager->checkPetRedPoint(0));
    if (boss != nullptr) boss->setVisible(manager->checkPetBossRedPoint());
    if (renown != nullptr) renown->setVisible(manager->checkPetFameRedPoint());
}

void showPetWindowTab(unsigned number, CMediator* from) {
    CMediator* window = TowerMediatorManager::getInstance()->getMediator(PetMainUIMediator::kScreen, false);
    // The lookup does not create the window. If it is not there, `from` supplies the target and
    // must not be null; the detail screen case needs `from` either way.
    void* windowTarget = window != nullptr ? window->getTarget() : from->getTarget();
    switch (number) {
        case PetMainUIMediator::kScreen:
            if (auto* main = dynamic_cast<PetMainUIMediator*>(window)) main->setVisible(true);
            break;
        case PetFameAwardUIMediator::kScreen: showPetTab<PetFameAwardUIMediator>(number, windowTarget); break;
        case PetFameRankUIMediator::kScreen: showPetTab<PetFameRankUIMediator>(number, windowTarget); break;
        case PetBossUIMediator::kScreen: showPetTab<PetBossUIMediator>(number, windowTarget); break;
        case PetConfigUIMediator::kScreen: showPetTab<PetConfigUIMediator>(number, from->getTarget()); break;
        default: break;
    }
}

void closePetWindow() {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // The window itself, 198, goes last, after the screens that may hang on its target.
    for (unsigned number : {200u, 201u, 202u, 204u, 198u}) town->releaseMediator(number);
}

}  // namespace fightNS
