/*
 * Maps the position numbers used by guide steps to the screen that holds the target and to the
 * hook that draws the highlight there. A step finds its row with findGuidePosition, gets the
 * screen from guideScreenOf and calls the row's hook with both the screen and the guide
 * parameters. The small adapter functions give hooks of many classes and signatures one common
 * form, so the table can hold plain function pointers. An adapter answers false while its screen
 * is absent or of another type, which lets the caller ask again on a later frame.
 */
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"

#include "modules/battle/BattleMediatorManager.h"
#include "modules/tower/ui/Achievement/AchievementUIMVC.h"
#include "modules/tower/ui/shop/DiamondToGoldMediator.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DialogMVC.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesIndex/ActivitiesIndexMVC.h"
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"
#include "modules/tower/ui/friend/FriendApplyMVC.h"
#include "modules/tower/ui/mainCityUI/IconMenus.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryExpMixtureMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"

namespace fightNS {

namespace {
// Subtracted from the position to get the number passed to ClickSkillGuide: position 61 gives 1
// and position 65 gives 5. Rows 61 to 65 depend on this, so a skill position outside that run
// needs its own adapter.
constexpr int kFirstSkillPos = 60;
constexpr int kMachaiPos = 76;
// A number in the town manager's range; the rows for the panel's own hooks use the same 2 as their
// screen.
constexpr unsigned int kCharacterPanel = 2;

// The hooks of the screens built so far.
bool skillGuide(CMediator* screen, const GuiPareStruct& guide, int posId) {
    // The cast yields null both for a null screen and for a screen of another class, so one test
    // covers "not open" and "wrong type". The other adapters that take a screen keep to the same
    // pattern.
    auto* hud = dynamic_cast<BattleSceneMediator*>(screen);
    return hud != nullptr && hud->ClickSkillGuide(guide, posId - kFirstSkillPos);
}
// The unnamed last parameter is the position, which this hook does not need; it stays in the
// signature because each row stores its adapter as the same GuideHook type.
bool pauseGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* hud = dynamic_cast<BattleSceneMediator*>(screen);
    return hud != nullptr && hud->clickPauseGuide(guide);
}
// Shares the battle interface with skillGuide and pauseGuide, yet its row is not marked
// shownAtOnce, unlike the skill rows: a false answer here is asked again on the next frame.
bool autoGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* hud = dynamic_cast<BattleSceneMediator*>(screen);
    return hud != nullptr && hud->clickAutoGuide(guide);
}
// The hook is a template argument, not a stored value, so each one produces a separate plain
// function that fits the table. Rows 90 and 97 use it this way for two buttons of the same screen.
// A hook with another signature does not compile here and needs its own adapter.
template <bool (RandomAwardMediator::*hook)(const GuiPareStruct&)>
bool huntGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* hunt = dynamic_cast<RandomAwardMediator*>(screen);
    return hunt != nullptr && (hunt->*hook)(guide);
}
// The result is a screen of its own, number 71, with its own class; passing it to huntGuide would
// fail the cast and answer false forever.
bool huntResultGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* result = dynamic_cast<RandomAwardDetailMediator*>(screen);
    return result != nullptr && result->clickConfirmGuide(guide);
}
// Rows 91 and 102 both point at town screen 42 and differ only in the hook, one for each button of
// the dialog. These hooks take a pointer to constant parameters, so no cast is needed.
bool sureGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(screen);
    return dialog != nullptr && dialog->guideSureBtn(&guide);
}
bool cancelGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(screen);
    return dialog != nullptr && dialog->guideCancelBtn(&guide);
}
// The hook wants a pointer it may write through, hence the const_cast. GuidePositionAction passes
// its own non-constant m_guide, so a write would be legal, but it would also be seen by the next
// frame's call. The same holds for the other adapters that cast.
bool achieveGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* menu = dynamic_cast<HideMenuMediator*>(screen);
    return menu != nullptr && menu->guideClickAchieveBtn(const_cast<GuiPareStruct*>(&guide)) != 0;
}
// This hook already answers with a bool, so its result is passed on as it is, whereas achieveGuide
// has to turn a number into one.
bool firstAchieveGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* achievements = dynamic_cast<AchievementUIMediator*>(screen);
    return achievements != nullptr && achievements->guideClickFirstAchieve(const_cast<GuiPareStruct*>(&guide));
}
// Expects the friend screen itself, town screen 129; the button reached by nearFriendGuide belongs
// to a different class on screen 131, so the two cannot share a cast.
bool addFriendGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* friends = dynamic_cast<FriendMediator*>(screen);
    return friends != nullptr && friends->guideAddFriendBtn(const_cast<GuiPareStruct*>(&guide));
}
bool nearFriendGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* tab = dynamic_cast<AddFriendMediator*>(screen);
    return tab != nullptr && tab->guideNearFriendBtn(const_cast<GuiPareStruct*>(&guide));
}
bool trainGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* menu = dynamic_cast<HideMenu2Mediator*>(screen);
    if (menu == nullptr) return false;
    // Called before the hook on every ask, so it can run many times while the hook still answers
    // 0. The null test has to stay a separate return above it, because this call already needs the
    // menu.
    menu->checkHijackedOrMCDone();
    return menu->guideClickTrainBtn(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The newer henchman layers are plain nodes, not screens: their hooks reach the newest layer
// alive themselves.
bool henchmanListGuide(CMediator*, const GuiPareStruct& guide, int) {
    // The emptiness test has to come first, since back() on an empty container is undefined. The
    // screen argument is ignored and is null for this row; an empty list answers false, so the
    // step asks again next frame.
    return !MercenaryListEx::Instance.empty() && MercenaryListEx::Instance.back()->ClickFirstPlusGuide(guide);
}
// Works as henchmanListGuide does, but on the separate list of choice layers, so an open list
// layer alone does not satisfy it.
bool henchmanChoiceGuide(CMediator*, const GuiPareStruct& guide, int) {
    return !MercenaryChooseEx::Instance.empty() && MercenaryChooseEx::Instance.back()->ClickFirstNodeGuide(guide);
}

// A screen's own hook that answers whether it drew.
template <class Screen, bool (Screen::*Hook)(const GuiPareStruct&)>
bool screenGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // The class is a template argument, so a row must name the class that really sits on its
    // screen number. A mismatch still compiles: the cast then gives null and the step waits
    // without drawing.
    auto* shown = dynamic_cast<Screen*>(screen);
    return shown != nullptr && (shown->*Hook)(guide);
}

// The store's hooks (town screen 49); 0 means "not yet, ask again next frame".
template <int (StoreUIMediator::*Hook)(GuiPareStruct*)>
bool storeGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Serves rows 106 and 108. The comparison with 0 turns the hook's number into the answer the
    // caller expects, so any value other than 0 ends the asking.
    auto* store = dynamic_cast<StoreUIMediator*>(screen);
    return store != nullptr && (store->*Hook)(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The buy dialog's hook (town screen 40).
bool buyDialogGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Position 107 sits between the two store positions, but its dialog is a screen of its own, so
    // the store adapter cannot be used for it.
    auto* dialog = dynamic_cast<MysteryShopBuyMediator*>(screen);
    return dialog != nullptr && dialog->guideSureBuyBtn(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The city interface's hooks (town screen 0).
template <bool (MainCityUIMediator::*Hook)(const GuiPareStruct&)>
bool cityGuide(CMediator* screen, const GuiPareStruct& guide, int posId) {
    // Fixes the class so that the many city rows have to name just the hook. The work, including
    // the null test, is done by screenGuide; posId is passed along merely to match its signature.
    return screenGuide<MainCityUIMediator, Hook>(screen, guide, posId);
}

// The character panel's hooks (town screen 2), which answer 1 when they drew.
template <int (PersonalEuipUIMediator::*Hook)(GuiPareStruct*)>
bool panelGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Rows 15 and 16 are marked shownAtOnce, so they get one call once the panel exists, even if
    // the hook answers 0. Rows 51, 77 and 104 are not, and repeat until the answer is other than
    // 0.
    auto* panel = dynamic_cast<PersonalEuipUIMediator*>(screen);
    return panel != nullptr && (panel->*Hook)(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The workshop's hooks (town screen 18), which always draw.
template <int (EquipStrengthenUIMediator::*Hook)(GuiPareStruct*)>
bool workshopGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Serves the three buttons of rows 23, 24 and 93. While the workshop is absent the answer is
    // false, so the wait for the screen to open still works although the hooks themselves draw
    // right away.
    auto* workshop = dynamic_cast<EquipStrengthenUIMediator*>(screen);
    return workshop != nullptr && (workshop->*Hook)(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// A workshop tool's hooks (town screens 19 to 21); 0 means "not yet, ask again next frame".
template <class Tool, int (Tool::*Hook)(GuiPareStruct*)>
bool workshopToolGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Takes both the class and the hook, because each tool is a screen of a different class. Row
    // 94 uses it as well, for the level-up tool on town screen 149.
    auto* tool = dynamic_cast<Tool*>(screen);
    return tool != nullptr && (tool->*Hook)(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The hunting screen's hooks (town screen 25); 0 means "not yet, ask again next frame".
template <int (GetLifeGridUIMediator::*Hook)(GuiPareStruct*)>
bool huntingGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Three rows, 29 to 31, share this adapter. Row 32, which follows them, belongs to the item
    // tips and goes through tipGuide instead.
    auto* hunting = dynamic_cast<GetLifeGridUIMediator*>(screen);
    return hunting != nullptr && (hunting->*Hook)(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The life grid's hooks (town screen 24); 0 means "not yet, ask again next frame".
template <int (LifeGridUIMediator::*Hook)(GuiPareStruct*)>
bool lifeGridGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // Used by rows 33 and 55, whose numbers are far apart though they share a screen: a position
    // number says nothing about the screen it belongs to.
    auto* grid = dynamic_cast<LifeGridUIMediator*>(screen);
    return grid != nullptr && (grid->*Hook)(const_cast<GuiPareStruct*>(&guide)) != 0;
}

// The bag's item tab (town screen 4): drawn at once, as its row says.
bool bagItemTabGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    auto* bag = dynamic_cast<PersonalBagUIMediator*>(screen);
    if (bag == nullptr) return false;
    // The hook's answer is not looked at; true is reported as soon as the bag exists. A null bag
    // still answers false above.
    bag->guideItemBtn(const_cast<GuiPareStruct*>(&guide));
    return true;
}

// The item tips' buttons (town screen 74): drawn at once, as its rows say.
template <void (TipNullLayerMediator::*Hook)(GuiPareStruct*)>
bool tipGuide(CMediator* screen, const GuiPareStruct& guide, int) {
    // The hooks return nothing, so the adapter itself has to supply the answer: true once the tips
    // screen is there. Rows 11, 32 and 86 use it, one for each button.
    auto* tips = dynamic_cast<TipNullLayerMediator*>(screen);
    if (tips == nullptr) return false;
    (tips->*Hook)(const_cast<GuiPareStruct*>(&guide));
    return true;
}

// Each row holds the position, the kind of place, the screen number, the hook's name as text, the
// steps that may use it, the shownAtOnce mark and the adapter. The screen number counts within its
// kind: 0 is the city interface for Town and the fighting interface for Battle. For the two
// henchman layer kinds it is not used. The array is not constant because setGuideHook replaces
// adapters in place. Positions have gaps, such as 9 and 10, and must stay unique, since the first
// match wins.
GuidePosition g_positions[] = {
    {3, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickSecrectaryGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickSecrectaryGuide>},
    {4, GuideScreenKind::Town, 17, "DialogMediator::ClickButtonGuide", kGuideRect, true, screenGuide<DialogMediator, &DialogMediator::ClickButtonGuide>},
    {5, GuideScreenKind::Town, 17, "DialogMediator::ClickButtonGuide", kGuideRect, true, screenGuide<DialogMediator, &DialogMediator::ClickButtonGuide>},
    {6, GuideScreenKind::Battle, 13, "RaidMediator::clickRaidGuide", kGuideBoth, false, screenGuide<RaidMediator, &RaidMediator::clickRaidGuide>},
    {7, GuideScreenKind::Town, 13, "RaidDetailMediator::enterBattleGuide", kGuideBoth, false, screenGuide<RaidDetailMediator, &RaidDetailMediator::enterBattleGuide>},
    {8, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickBagGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickBagGuide>},
    {11, GuideScreenKind::Town, 74, "TipNullLayerMediator::guideWearEquipBtn", kGuideRect, true, tipGuide<&TipNullLayerMediator::guideWearEquipBtn>},
    {12, GuideScreenKind::Town, 4, "PersonalBagUIMediator::guideItemBtn", kGuideBoth, true, bagItemTabGuide},
    {15, GuideScreenKind::Town, 2, "PersonalEuipUIMediator::guideCloseBtn", kGuideCircle, true, panelGuide<&PersonalEuipUIMediator::guideCloseBtn>},
    {16, GuideScreenKind::Town, 2, "PersonalEuipUIMediator::guideTitleBtn", kGuideCircle, true, panelGuide<&PersonalEuipUIMediator::guideTitleBtn>},
    {17, GuideScreenKind::Town, 10, "PersonalTitleUIMediator::guideClickFirestTitle", kGuideBoth, false, screenGuide<PersonalTitleUIMediator, &PersonalTitleUIMediator::guideClickFirestTitle>},
    {18, GuideScreenKind::Town, 10, "PersonalTitleUIMediator::guideUseTitleBtn", kGuideBoth, false, screenGuide<PersonalTitleUIMediator, &PersonalTitleUIMediator::guideUseTitleBtn>},
    {19, GuideScreenKind::Town, 10, "PersonalTitleUIMediator::guideCloseBtn", kGuideBoth, false, screenGuide<PersonalTitleUIMediator, &PersonalTitleUIMediator::guideCloseBtn>},
    {20, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickSkillGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickSkillGuide>},
    {21, GuideScreenKind::Town, 22, "SkillMediator::closeBtnGuide", kGuideCircle, false, screenGuide<SkillMediator, &SkillMediator::closeBtnGuide>},
    {22, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickStrengthGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickStrengthGuide>},
    {23, GuideScreenKind::Town, 18, "EquipStrengthenUIMediator::guideUpStarBtn", kGuideBoth, false, workshopGuide<&EquipStrengthenUIMediator::guideUpStarBtn>},
    {24, GuideScreenKind::Town, 18, "EquipStrengthenUIMediator::guideCloseBtn", kGuideBoth, false, workshopGuide<&EquipStrengthenUIMediator::guideCloseBtn>},
    {25, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickDragonGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickDragonGuide>},
    {26, GuideScreenKind::Town, 37, "DragonDesignUIMediator::lightPointGuide", kGuideBoth, false, screenGuide<DragonDesignUIMediator, &DragonDesignUIMediator::lightPointGuide>},
    {27, GuideScreenKind::Town, 37, "DragonDesignUIMediator::closeGuide", kGuideBoth, false, screenGuide<DragonDesignUIMediator, &DragonDesignUIMediator::closeGuide>},
    {28, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickLieMingGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickLieMingGuide>},
    {29, GuideScreenKind::Town, 25, "GetLifeGridUIMediator::guideTurVikBtn", kGuideBoth, false, huntingGuide<&GetLifeGridUIMediator::guideTurVikBtn>},
    {30, GuideScreenKind::Town, 25, "GetLifeGridUIMediator::guideMingGeBtn", kGuideBoth, false, huntingGuide<&GetLifeGridUIMediator::guideMingGeBtn>},
    {31, GuideScreenKind::Town, 25, "GetLifeGridUIMediator::guideFirstLieMingSlot", kGuideBoth, false, huntingGuide<&GetLifeGridUIMediator::guideFirstLieMingSlot>},
    {32, GuideScreenKind::Town, 74, "TipNullLayerMediator::guideMingGeWearBtn", kGuideBoth, true, tipGuide<&TipNullLayerMediator::guideMingGeWearBtn>},
    {33, GuideScreenKind::Town, 24, "LifeGridUIMediator::guideCloseBtn", kGuideBoth, false, lifeGridGuide<&LifeGridUIMediator::guideCloseBtn>},
    {37, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickGuildGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickGuildGuide>},
    {40, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickFriendGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickFriendGuide>},
    {42, GuideScreenKind::Town, 78, "MercenaryEntryMediator::ClickFistRecuritableGuide", kGuideBoth, false, screenGuide<MercenaryEntryMediator, &MercenaryEntryMediator::ClickFistRecuritableGuide>},
    {43, GuideScreenKind::Town, 79, "MercenaryDetailMediator::ClickRecruitSureGuide", kGuideBoth, false, screenGuide<MercenaryDetailMediator, &MercenaryDetailMediator::ClickRecruitSureGuide>},
    {44, GuideScreenKind::Town, 79, "MercenaryDetailMediator::ClickExpButtonGuide", kGuideBoth, false, screenGuide<MercenaryDetailMediator, &MercenaryDetailMediator::ClickExpButtonGuide>},
    {45, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickActivityGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickActivityGuide>},
    {49, GuideScreenKind::Town, 12, "RaidMediator::clickEliteGuide", kGuideBoth, false, screenGuide<RaidMediator, &RaidMediator::clickEliteGuide>},
    {50, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickHeadIconGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickHeadIconGuide>},
    {51, GuideScreenKind::Town, 2, "PersonalEuipUIMediator::guideVipPrivilege", kGuideBoth, false, panelGuide<&PersonalEuipUIMediator::guideVipPrivilege>},
    {53, GuideScreenKind::Town, 12, "RaidMediator::clickEliteRaidGuide", kGuideBoth, false, screenGuide<RaidMediator, &RaidMediator::clickEliteRaidGuide>},
    {55, GuideScreenKind::Town, 24, "LifeGridUIMediator::guideFirstLifeGrid", kGuideBoth, false, lifeGridGuide<&LifeGridUIMediator::guideFirstLifeGrid>},
    {56, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickShopGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickShopGuide>},
    {61, GuideScreenKind::Battle, 0, "BattleSceneMediator::ClickSkillGuide", kGuideCircle, true, skillGuide},
    {62, GuideScreenKind::Battle, 0, "BattleSceneMediator::ClickSkillGuide", kGuideCircle, true, skillGuide},
    {63, GuideScreenKind::Battle, 0, "BattleSceneMediator::ClickSkillGuide", kGuideCircle, true, skillGuide},
    {64, GuideScreenKind::Battle, 0, "BattleSceneMediator::ClickSkillGuide", kGuideCircle, true, skillGuide},
    {65, GuideScreenKind::Battle, 0, "BattleSceneMediator::ClickSkillGuide", kGuideCircle, true, skillGuide},
    {70, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickTaskGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickTaskGuide>},
    {71, GuideScreenKind::Town, 38, "TaskMediator::clickDailyTaskGuide", kGuideBoth, false, screenGuide<TaskMediator, &TaskMediator::clickDailyTaskGuide>},
    {72, GuideScreenKind::Town, 38, "TaskMediator::finishDailyTaskGuide", kGuideBoth, false, screenGuide<TaskMediator, &TaskMediator::finishDailyTaskGuide>},
    {73, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickGiftGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickGiftGuide>},
    {74, GuideScreenKind::Town, 68, "HideMenuMediator::guideClickAchieveBtn", kGuideBoth, false, achieveGuide},
    {75, GuideScreenKind::Town, 55, "AchievementUIMediator::guideClickFirstAchieve", kGuideBoth, false, firstAchieveGuide},
    {76, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickMachaiGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickMachaiGuide>},
    {77, GuideScreenKind::Town, 2, "PersonalEuipUIMediator::guideClickGoldHand", kGuideBoth, false, panelGuide<&PersonalEuipUIMediator::guideClickGoldHand>},
    {78, GuideScreenKind::Town, 77, "DiamondToGoldMediator::clickUseGuide", kGuideBoth, false, screenGuide<DiamondToGoldMediator, &DiamondToGoldMediator::clickUseGuide>},
    {83, GuideScreenKind::Town, 28, "ActivitiesIndexMediator::clickGoldActivityGuide", kGuideBoth, false,
     screenGuide<ActivitiesIndexMediator, &ActivitiesIndexMediator::clickGoldActivityGuide>},
    {84, GuideScreenKind::Town, 28, "ActivitiesIndexMediator::clickEnterActivityGuide", kGuideBoth, false,
     screenGuide<ActivitiesIndexMediator, &ActivitiesIndexMediator::clickEnterActivityGuide>},
    {85, GuideScreenKind::Town, 98, "GoldActivityMediator::clickActivityGuide", kGuideBoth, false,
     screenGuide<GoldActivityMediator, &GoldActivityMediator::clickActivityGuide>},
    {86, GuideScreenKind::Town, 74, "TipNullLayerMediator::guideFenJieBtn", kGuideBoth, true, tipGuide<&TipNullLayerMediator::guideFenJieBtn>},
    {87, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickRankGuide", kGuideBoth, false, cityGuide<&MainCityUIMediator::ClickRankGuide>},
    {88, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickShilianchouGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickShilianchouGuide>},
    {90, GuideScreenKind::Town, 70, "RandomAwardMediator::buyDiamond1TimeGuide", kGuideBoth, false, huntGuide<&RandomAwardMediator::buyDiamond1TimeGuide>},
    {91, GuideScreenKind::Town, 42, "CommonTipsWindowMediator::guideSureBtn", kGuideBoth, false, sureGuide},
    {92, GuideScreenKind::Town, 28, "ActivitiesIndexMediator::clickMazaiActivityGuide", kGuideBoth, false,
     screenGuide<ActivitiesIndexMediator, &ActivitiesIndexMediator::clickMazaiActivityGuide>},
    {93, GuideScreenKind::Town, 18, "EquipStrengthenUIMediator::guideUpLevelBtn", kGuideBoth, false, workshopGuide<&EquipStrengthenUIMediator::guideUpLevelBtn>},
    {94, GuideScreenKind::Town, 149, "EquipUpLevelMediator::guideClickUpLevelBtn", kGuideBoth, false,
     workshopToolGuide<EquipUpLevelMediator, &EquipUpLevelMediator::guideClickUpLevelBtn>},
    {95, GuideScreenKind::Town, 129, "FriendMediator::guideAddFriendBtn", kGuideBoth, false, addFriendGuide},
    {96, GuideScreenKind::Town, 131, "AddFriendMediator::guideNearFriendBtn", kGuideBoth, false, nearFriendGuide},
    {97, GuideScreenKind::Town, 70, "RandomAwardMediator::previewGuide", kGuideBoth, false, huntGuide<&RandomAwardMediator::previewGuide>},
    {98, GuideScreenKind::Town, 71, "RandomAwardDetailMediator::clickConfirmGuide", kGuideBoth, false, huntResultGuide},
    {99, GuideScreenKind::Town, 0, "MainCityUIMediator::ClickJingjiGuide", kGuideCircle, false, cityGuide<&MainCityUIMediator::ClickJingjiGuide>},
    {100, GuideScreenKind::Town, 69, "HideMenu2Mediator::guideClickTrainBtn", kGuideCircle, false, trainGuide},
    {101, GuideScreenKind::Battle, 0, "BattleSceneMediator::clickPauseGuide", kGuideBoth, false, pauseGuide},
    {102, GuideScreenKind::Town, 42, "CommonTipsWindowMediator::guideCancelBtn", kGuideBoth, false, cancelGuide},
    {104, GuideScreenKind::Town, 2, "PersonalEuipUIMediator::guideClickWing", kGuideBoth, false, panelGuide<&PersonalEuipUIMediator::guideClickWing>},
    {105, GuideScreenKind::Battle, 0, "BattleSceneMediator::clickAutoGuide", kGuideBoth, false, autoGuide},
    {106, GuideScreenKind::Town, 49, "StoreUIMediator::guideFirstItemBtn", kGuideBoth, false, storeGuide<&StoreUIMediator::guideFirstItemBtn>},
    {107, GuideScreenKind::Town, 40, "MysteryShopBuyMediator::guideSureBuyBtn", kGuideBoth, false, buyDialogGuide},
    {108, GuideScreenKind::Town, 49, "StoreUIMediator::guideCloseBtn", kGuideBoth, false, storeGuide<&StoreUIMediator::guideCloseBtn>},
    {200, GuideScreenKind::Town, 22, "SkillMediator::clickSkillGuide", kGuideBoth, false, screenGuide<SkillMediator, &SkillMediator::clickSkillGuide>},
    {201, GuideScreenKind::Town, 22, "SkillMediator::clickUpgradeBtnGuide", kGuideBoth, false, screenGuide<SkillMediator, &SkillMediator::clickUpgradeBtnGuide>},
    {220, GuideScreenKind::Town, 20, "SelectEquipOnSelfUIMediator::guideEquipWeaponBtn", kGuideBoth, false,
     workshopToolGuide<SelectEquipOnSelfUIMediator, &SelectEquipOnSelfUIMediator::guideEquipWeaponBtn>},
    {221, GuideScreenKind::Town, 19, "StrengthenEquipUIMediator::guideClickStrengBtn", kGuideBoth, false,
     workshopToolGuide<StrengthenEquipUIMediator, &StrengthenEquipUIMediator::guideClickStrengBtn>},
    {231, GuideScreenKind::Town, 21, "UpStarEquipUIMediator::guideClickUpStarBtn", kGuideBoth, false,
     workshopToolGuide<UpStarEquipUIMediator, &UpStarEquipUIMediator::guideClickUpStarBtn>},
    {250, GuideScreenKind::Town, 39, "DragonPointMapMediator::clickPointGuide", kGuideBoth, false, screenGuide<DragonPointMapMediator, &DragonPointMapMediator::clickPointGuide>},
    {422, GuideScreenKind::Town, 79, "MercenaryDetailMediator::ClickRecruitGuide", kGuideBoth, false, screenGuide<MercenaryDetailMediator, &MercenaryDetailMediator::ClickRecruitGuide>},
    {441, GuideScreenKind::Town, 85, "MercenaryExpMixtureMediator::ClickMixture500Guide", kGuideBoth, false, screenGuide<MercenaryExpMixtureMediator, &MercenaryExpMixtureMediator::ClickMixture500Guide>},
    {442, GuideScreenKind::Town, 85, "MercenaryExpMixtureMediator::ClickCloseGuide", kGuideBoth, false, screenGuide<MercenaryExpMixtureMediator, &MercenaryExpMixtureMediator::ClickCloseGuide>},
    {443, GuideScreenKind::Town, 79, "MercenaryDetailMediator::ClickFirstEquipGuide", kGuideBoth, false, screenGuide<MercenaryDetailMediator, &MercenaryDetailMediator::ClickFirstEquipGuide>},
    {444, GuideScreenKind::Town, 86, "MercenaryEquipmentMediator::ClickButtonGuide", kGuideBoth, false, screenGuide<MercenaryEquipmentMediator, &MercenaryEquipmentMediator::ClickButtonGuide>},
    {445, GuideScreenKind::Town, 79, "MercenaryDetailMediator::ClickCloseGuide", kGuideBoth, false, screenGuide<MercenaryDetailMediator, &MercenaryDetailMediator::ClickCloseGuide>},
    {446, GuideScreenKind::Town, 78, "MercenaryEntryMediator::ClickSupportButtonGuide", kGuideBoth, false, screenGuide<MercenaryEntryMediator, &MercenaryEntryMediator::ClickSupportButtonGuide>},
    {447, GuideScreenKind::NewestHenchmanList, 0, "MercenaryListEx::ClickFirstPlusGuide", kGuideBoth, false, henchmanListGuide},
    {448, GuideScreenKind::NewestHenchmanChoice, 0, "MercenaryChooseEx::ClickFirstNodeGuide", kGuideBoth, false, henchmanChoiceGuide},
    {449, GuideScreenKind::Town, 82, "MercenaryFightingMediator::ClickSaveButtonGuide", kGuideBoth, false, screenGuide<MercenaryFightingMediator, &MercenaryFightingMediator::ClickSaveButtonGuide>},
};
}  // namespace

// Scans the rows in order, which is cheap enough for a table of this size even when a waiting step
// asks every frame. The pointer refers to the table itself and stays valid for the whole run; an
// unknown position such as 9 gives null.
GuidePosition* findGuidePosition(int posId) {
    for (GuidePosition& row : g_positions)
        if (row.posId == posId) return &row;
    return nullptr;
}

// Changes the shared row, so a step already waiting on that position uses the new hook from its
// next frame on. A null hook is accepted and makes GuidePositionAction wait without drawing. An
// unknown position changes nothing and answers false; no row is added.
bool setGuideHook(int posId, GuideHook call) {
    GuidePosition* row = findGuidePosition(posId);
    if (row == nullptr) return false;
    row->call = call;
    return true;
}

// A null result has two meanings, "not available now" and "this kind has no screen", and the
// caller needs guideRowHasScreen to tell them apart.
CMediator* guideScreenOf(const GuidePosition& row) {
    switch (row.kind) {
        case GuideScreenKind::Town: {
            TowerMediatorManager* town = TowerMediatorManager::getInstance();
            // The henchman button is pointed at only while the character panel is away.
            if (row.posId == kMachaiPos) {
                CMediator* panel = town->getMediator(kCharacterPanel, false);
                // A panel that exists but is hidden counts as away. While it is visible, the null
                // returned here looks like a screen that is not open, so the step for position 76
                // keeps asking and draws once the panel has gone.
                if (panel != nullptr && panel->isVisiable()) return nullptr;
            }
            return town->getMediator(row.screen, false);
        }
        // The battle manager has its own numbering, so the same number leads to a different screen
        // than in the town case. The kind must therefore be chosen together with the number when a
        // row is added.
        case GuideScreenKind::Battle: return BattleMediatorManager::getInstance()->getMediator(row.screen, false);
        // Layers, not screens: their hooks find them.
        case GuideScreenKind::NewestHenchmanList:
        case GuideScreenKind::NewestHenchmanChoice: return nullptr;
    }
    // Reached only by a kind without a case above.
    return nullptr;
}

// For row 3 this is true, so a null screen makes the step wait. For row 447 it is false, and the
// hook is called even though guideScreenOf gave null. A new kind that lives on a screen has to be
// added both here and in guideScreenOf.
bool guideRowHasScreen(const GuidePosition& row) {
    return row.kind == GuideScreenKind::Town || row.kind == GuideScreenKind::Battle;
}

// Derived from the array itself, so adding or removing a row needs no other change. It counts
// rows, not the highest position: the numbers run up to 449 with many gaps, so the result is no
// upper limit for posId.
size_t guidePositionCount() { return sizeof(g_positions) / sizeof(g_positions[0]); }

}  // namespace fightNS
