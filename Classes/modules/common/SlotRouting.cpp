// Where a tap on an item cell goes, by the cell's slot type.
#include <string>

#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/tables/AllRecords.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/personalEquip/ActivateGemUIMediator.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "modules/tower/ui/equipStrengthen/MakeEquipMapTipUIMediator.h"
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"
#include "modules/tower/ui/gangUI/GangStorageDistributeUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"
#include "modules/tower/ui/shop/LevelRwardMediator.h"
#include "modules/tower/ui/friend/FriendApplyMVC.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"

namespace fightNS {
namespace {

// Played through GameMusicTool once a tap has passed the index checks at the top of onDown.
constexpr int kTapSound = 25;

template <class T>
T* screen(unsigned id) {
    return TowerMediatorManager::screen<T>(id);
}

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }

// Types that route nowhere, and the ones a cell without an item (index -1) cannot use.
bool routed(int type) { return type >= 2 && type <= 44 && type != 9 && type != 12 && type != 24 && type != 25; }
// Types 17 and 18 are left out on purpose of the gate: an empty cell there is a valid drop target,
// and routeStoneGrid reads index -1 as "empty". Types 39, 40 and 42 to 44 are not gated either, so
// their screens can be handed -1.
bool needsItem(int type) {
    return type == 2 || type == 10 || type == 11 || (type >= 13 && type <= 16) || type == 19 ||
           (type >= 26 && type <= 34);
}
bool silent(int type) { return type >= 16 && type <= 18; }

}  // namespace

void SlotUIMediator::showHighlight() {
    if (m_lightSprite) m_lightSprite->setVisible(true);
}

// Offsets the base node's world position by half its content size, so the node must be set. With a
// position of (300, 200) and a content size of 80 by 80 the result is (340, 160), or (340, 200)
// without withY. The content size ignores any scale on the node.
cocos2d::Vec2 SlotUIMediator::tipsPoint(bool withY) const {
    cocos2d::Vec2 p = worldPositionOf(m_baseNode);
    p.x += m_baseNode->getContentSize().width / 2;
    if (withY) p.y -= m_baseNode->getContentSize().height / 2;
    return p;
}

// The touch point is not used: every position handed to a screen is derived from the base node.
// The checks run from cheapest to most specific, and those before the sound end the tap silently.
void SlotUIMediator::onDown(cocos2d::Vec2) {
    // Released before any return, so a tap that is then ignored cannot leave the cell pressed.
    m_state = 0;
    ++m_downCount;
    const int type = m_slotType;
    if (!routed(type)) return;
    if (needsItem(type) && m_index == -1) return;
    // The cell keeps its index while the bag can shrink, so the index is measured against the list
    // as it is now. With 3 pieces held, 0 to 2 pass and 3 ends the tap before sound and highlight.
    if ((type == 14 || type == 15) && bag()) {
        const size_t held = type == 14 ? bag()->getEquips().size() : bag()->getJewels().size();
        if (m_index < 0 || static_cast<size_t>(m_index) >= held) return;
    }
    if (!silent(type)) GameMusicTool::playEventByEnum(kTapSound);
    const cocos2d::Vec2 p = tipsPoint(true);
    const cocos2d::Vec2 px = tipsPoint(false);
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    // Looks up screen 2 without creating it, since clearing highlights is no reason to open it. If
    // it exists it alone is asked; otherwise the request goes to screen 4.
    auto lightDown = [screens] {
        if (auto* panel = dynamic_cast<PersonalEuipUIMediator*>(screens->getMediator(2, false))) {
            panel->setAllSlotLightDown();
        } else if (auto* b = screen<PersonalBagUIMediator>(4)) {
            b->setAllSlotLightDown();
        }
    };
    switch (type) {
        case 2: {
            auto* panel = screen<PersonalEuipUIMediator>(2);
            if (!panel) return;
            panel->m_selected = m_index;
            // Stays 0 when there is no bag or the index lies outside the worn slots; the tip is
            // still requested, with id 0.
            int id = 0;
            if (bag() && m_index >= 0 && m_index < BagItems::kWornSlots)
                id = static_cast<int>(bag()->getUsedEquips()[static_cast<size_t>(m_index)].id);
            if (panel->m_jewelView != 0) {
                panel->creatJewerlyTip(m_index, id, true, true, 7);
            } else {
                panel->creatTip(id, 0, true, true, 1);
            }
            // The tip has to be created before it can be placed, and currentTip may yield null.
            if (TipsNode* tip = panel->currentTip()) tip->setUiNodePA(p);
            panel->setAllSlotLightDown();
            // Comes after setAllSlotLightDown, so that clearing the panel's cells cannot undo the
            // highlight of the one just tapped. The other cases that do both keep the same order.
            showHighlight();
            panel->m_selectedEquipId = id;
            break;
        }
        case 3: if (auto* s = screen<PersonalEuipUIMediator>(2)) s->onOpenFashionDressUI(); break;
        case 4: if (auto* s = screen<PersonalEuipUIMediator>(2)) s->onOpenWingUI(); break;
        case 5: if (auto* s = screen<PersonalEuipUIMediator>(2)) s->onTitleClick(); break;
        case 6: if (auto* s = screen<PersonalEuipUIMediator>(2)) s->onEquipJewelyClick(); break;
        case 7: if (auto* s = screen<PersonalEuipUIMediator>(2)) s->onAttrOrBagClick(); break;
        case 8: if (auto* s = screen<PersonalEuipUIMediator>(2)) s->onGemClick(); break;
        case 10:
        case 11:
            if (auto* s = screen<EquipStrengthenUIMediator>(18)) {
                // The two types differ only in this source flag: 10 passes 0 and 11 passes 1. It
                // is set before the index that belongs to it.
                s->setCurSelectBagOrSelf(type == 10 ? 0 : 1);
                s->setIndex(m_index);
                s->setAllSlotLightDown();
            }
            showHighlight();
            break;
        case 13:
            lightDown();
            if (auto* s = screen<PersonalBagUIMediator>(4)) s->onBagSlotClick(m_index, p);
            showHighlight();
            break;
        case 14:
            // Uses px, so the tip is anchored at the cell's own height rather than at its lower
            // edge. Unlike 13 and 15, this type does not call lightDown first.
            if (auto* s = screen<PersonalBagUIMediator>(4)) s->onBagEquipSlotClick(m_index, px);
            showHighlight();
            break;
        case 15:
            lightDown();
            if (auto* s = screen<PersonalBagUIMediator>(4)) s->onBagJewelySlotClick(m_index, px);
            showHighlight();
            break;
        case 16: if (auto* s = screen<GetLifeGridUIMediator>(25)) s->onGridClickByIndex(m_index); break;
        case 17:
        case 18: routeStoneGrid(p); break;
        case 19: if (auto* s = screen<PersonalTitleUIMediator>(10)) s->onSelectIndex(m_index); break;
        case 20: if (auto* s = screen<MakeEquipMapTipUIMediator>(60)) s->creatEquipTip(p); break;
        case 21: if (auto* s = screen<MakeEquipMapTipUIMediator>(60)) s->OpenMapTip(); break;
        case 22: if (auto* s = screen<MakeEquipMapTipUIMediator>(60)) s->creatMapTip(p); break;
        case 23: if (auto* s = screen<MakeEquipMapTipUIMediator>(60)) s->OpenMaterialTip(); break;
        case 26:
        case 27:
            if (auto* s = screen<EquipStrengthenUIMediator>(18)) {
                // The index points into the screen's own list, so it can only be checked once the
                // screen is there; by now the tap sound has played. With 2 entries, index 2 stops
                // here.
                if (m_index < 0 || static_cast<size_t>(m_index) >= s->m_composeList.size()) return;
                const tagEquipComposeSet* recipe =
                    GameConfigData::getInstance()->m_EquipComposeSet.getDataById(s->m_composeList[static_cast<size_t>(m_index)]);
                // Both types read the same recipe: 26 shows its first material, 27 its product. An
                // id without a record opens no tip.
                if (recipe) s->creatItemTip(type == 26 ? recipe->material1Id : recipe->productId, p);
            }
            break;
        case 28: if (auto* s = screen<EmailSysUIMediator>(16)) s->creatTip(m_index, p); break;
        case 29: if (auto* s = screen<CommonRewardTipMediator>(75)) s->creatTip(m_index, p); break;
        case 30: if (auto* s = screen<LevelRwardMediator>(133)) s->creatTip(m_index, p); break;
        case 31: if (auto* s = screen<VIPInfoMediator>(44)) s->creatSpecialTip(m_index, p); break;
        case 32: if (auto* s = screen<VIPInfoMediator>(44)) s->creatGiftTip(m_index, p); break;
        case 33: if (auto* s = screen<FriendMediator>(129)) s->creatGiftTip(m_index, cocos2d::Vec2(0, 0)); break;
        case 34: if (auto* s = screen<ApplyFriendListMediator>(130)) s->creatGiftTip(m_index); break;
        case 35: if (auto* s = screen<WingStrengthenUiMediator>(165)) s->creatWingMaterialTip(p); break;
        case 36: if (auto* s = screen<WingEvolutionUiMediator>(166)) s->creatWingMaterialTip(p); break;
        case 37: {
            // The level rewards open over the city only: without it nothing is made.
            CMediator* city = screens->getMediator(0, false);
            if (city == nullptr) break;
            if (CMediator* rewards = screens->getMediator(133, true)) rewards->registerTarget(city->getTarget());
            break;
        }
        case 38: if (auto* s = screen<EquipRecommendMediator>(62)) s->creatTIp(p); break;
        case 39: if (auto* s = screen<FirstTopUpMediator>(153)) s->creatTip(m_index, p); break;
        case 40: if (auto* s = screen<GemUiMediator>(173)) s->onSelectJewerly(m_index); break;
        case 41: if (auto* s = screen<ActivateGemUIMediator>(174)) s->creatMaterialTip(p); break;
        case 42: if (auto* s = screen<GangSelectBossChapteMainUIMediator>(209)) s->creatPersonAwardTip(m_index, p); break;
        case 43: if (auto* s = screen<GangSelectBossChapteMainUIMediator>(209)) s->creatGangAwardTip(m_index, p); break;
        case 44: if (auto* s = screen<GangStorageDistributeUIMediator>(212)) s->creatGangAwardTip(m_index, p); break;
        default: break;
    }
}

// Ends a tap or a drag on a fate stone cell. Type 17 is the bag side and type 18 the worn side;
// the grid supplies source, destination and whether both lie in one area. A release on the source
// cell itself counts as a tap and opens the tips, and anything else becomes one request to move,
// install, uninstall or merge.
void SlotUIMediator::routeStoneGrid(cocos2d::Vec2 p) {
    auto* grid = screen<LifeGridUIMediator>(24);
    if (!grid) return;
    const int source = grid->getCurMoveIndex();
    const int destination = grid->getCurDestMoveIndex();
    const bool sameArea = grid->isSameAreaMove() == 1;
    auto openTips = [&] {
        grid->creatTip();
        if (TipsNode* tip = grid->currentTip()) tip->setUiNodePA(p);
    };
    auto merge = [&] { grid->requesMingGeMerge(source, destination, grid->dragArea, grid->dropArea); };
    if (m_slotType == 17) {
        // On bag page 2 the source counts on past the 12 cells of page 1, so cell 3 is compared as
        // 15. An empty cell stays -1; adding 12 would make it 11 and match a drag that started
        // there.
        const int key = (m_index != -1 && grid->bagPage == 2) ? m_index + 12 : m_index;
        if (sameArea && key == source) return openTips();
        if (sameArea) {
            // Within the bag an empty cell receives the stone by a move with area code 5, while a
            // filled one merges with it.
            if (m_index == -1) return grid->requesMingeMove(5, source, destination);
            return merge();
        }
        // The stone comes from the worn side: an empty bag cell takes it off, a filled one merges.
        if (m_index == -1) return grid->requesUnInstall(source, destination);
        return merge();
    }
    if (sameArea && m_index == source) return openTips();
    // Within the worn side stones are moved with area code 6 and not merged, even onto a filled
    // cell. A filled cell whose destination equals the source sends nothing.
    if (sameArea) {
        if (m_index != -1 && destination == source) return;
        return grid->requesMingeMove(6, source, destination);
    }
    // The stone comes from the bag: an empty worn cell installs it, a filled one merges.
    if (m_index == -1) return grid->requestInstallMingGe(source, destination);
    merge();
}

}  // namespace fightNS
