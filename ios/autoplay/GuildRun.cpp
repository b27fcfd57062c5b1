/*
 * Builds two phase lists that play the guild by touches. The first creates a guild under the run's
 * name and visits its members, buildings, boxing hall, donation layer and store; the second needs
 * that guild to exist and fights its boss, then looks at the storage. Small lookup functions find
 * the screens anew on each call, partly through the town's mediator manager and partly by
 * searching the running scene for a layer type. A phase's step calls straight through what the
 * phase before it found open, so the order of the phases is part of the code's correctness. Values
 * needed by several functions are held in shared pointers.
 */
#include "GuildRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"
#include "modules/tower/ui/gangUI/GangCreateLayer.h"
#include "modules/tower/ui/gangUI/GangDonateLayer.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangListLayer.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangMemberInfoMVC.h"
#include "modules/tower/ui/gangUI/GangMemberListNode.h"
#include "modules/tower/ui/gangUI/GangSchoolDetailLayer.h"
#include "modules/tower/ui/gangUI/GangSchoolLayer.h"
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"
#include "modules/tower/ui/gangUI/GangSelectBossOfPlaceUIMVC.h"
#include "modules/tower/ui/gangUI/GangStorageUIMVC.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "engine/TableViewCell.h"
#include "engine/TouchInjector.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "HeroInputScript.h"
#include "IBattleInterface.h"
#include "core/GameSceneManage.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/GangBossSettlementMediator.h"

namespace {

constexpr int kGuildFunction = 9;
// These ids must match the mediator classes the lookups below cast to: a mediator of another class
// makes the dynamic_cast give null, and the screen then seems never to open.
constexpr unsigned kEntry = 101, kMain = 102, kPanel = 103, kMember = 104, kPicker = 109, kDialog = 42, kStore = 115,
                   kBuy = 40, kBossChapters = 209, kBossPlaces = 210, kStorage = 211;
constexpr uint32_t kDonatedGold = 1000;  // the sample's first donation kind
constexpr ssize_t kTouchedRow = 1;  // the run's world lists a vice president after the player
// Counted from one: the picker must hold at least 3 icons before the phase goes on, and the touch
// takes index 3 - 1 = 2.
constexpr int kChosenIcon = 3;  // the third icon of the picker

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::GangManager* hub() { return fightNS::GangManager::getInstance(); }

// Null after the guild is created, which the main screen's phase requires along with the new
// screen.
fightNS::GangEntryMediator* entry() { return dynamic_cast<fightNS::GangEntryMediator*>(town()->getMediator(kEntry, false)); }
fightNS::GangIconListMediator* picker() {
    return dynamic_cast<fightNS::GangIconListMediator*>(town()->getMediator(kPicker, false));
}
// The entry screen holds its tabs as layers. The cast from the tab is unchecked, so the tab id and
// the layer type have to stay a pair. Null without an entry screen or while the tab has no layer.
fightNS::GangCreateLayer* creation() {
    fightNS::GangEntryMediator* screen = entry();
    return screen ? static_cast<fightNS::GangCreateLayer*>(screen->getTabLayer(fightNS::kGangCreateTab)) : nullptr;
}
// Gives the view rather than the mediator, because the phases need it both to see that the dialog
// is drawn and to find its "sureBtn".
GUILayer* dialogView() {
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(kDialog, false));
    return dialog ? dialog->getView() : nullptr;
}

// The menu flag is dropped here: the guild phases wait for an open button menu in either case.
cocos2d::Node* guildButton() {
    bool inMenu = false;
    return cityFunctionButton(kGuildFunction, inMenu);
}

// Closing this screen can leave the mediator in place but hidden, so the first list's last phase
// tests visibility, not null.
fightNS::GangMainUIMediator* mainScreen() {
    return dynamic_cast<fightNS::GangMainUIMediator*>(town()->getMediator(kMain, false));
}
fightNS::GangMemberInfoMediator* memberPopup() {
    return dynamic_cast<fightNS::GangMemberInfoMediator*>(town()->getMediator(kMember, false));
}
// A tap outside hides the panel without removing it; the phase that closes it therefore waits for
// a panel that exists and is not visible. The member popup, by contrast, is waited on to become
// null.
fightNS::GangControlPanelMediator* controlPanel() {
    return dynamic_cast<fightNS::GangControlPanelMediator*>(town()->getMediator(kPanel, false));
}
// The frame of a drawn member row, or null.
cocos2d::Node* memberRow(ssize_t row) {
    // The table has a cell just for the rows it currently draws, so a row scrolled out of view
    // gives null like a missing screen does. The main screen's phase waits for a non-null row
    // because the next step touches it.
    fightNS::GangMainUIMediator* screen = mainScreen();
    cocos2d::extension::TableViewCell* cell = screen && screen->getTable() ? screen->getTable()->cellAtIndex(row) : nullptr;
    // The row's node is a child of the table cell, found by the tag the main screen gives it; a
    // cell without that child gives null.
    auto* node = cell ? dynamic_cast<fightNS::GangMemberListNode*>(cell->getChildByTag(fightNS::GangMainUIMediator::kRowTag)) : nullptr;
    return node ? node->getView()->getRegisterNodeByName("frame") : nullptr;
}

// The first layer of that kind in the running scene, or null.
template <class T>
T* layerOf(cocos2d::Node* root) {
    // Covers a director without a running scene as well, since the callers pass its result on
    // unchecked.
    if (root == nullptr) return nullptr;
    // The node itself is tried before its children, and the children in their order, so with
    // several layers of one type the first in a depth-first walk is returned.
    if (auto* layer = dynamic_cast<T*>(root)) return layer;
    for (cocos2d::Node* child : root->getChildren())
        if (T* found = layerOf<T>(child)) return found;
    return nullptr;
}
template <class T>
T* shownLayer() {
    // A layer that has begun to close is treated as not shown, although it is still in the scene.
    // Touches are thus not aimed at a layer on its way out.
    T* layer = layerOf<T>(cocos2d::Director::getInstance()->getRunningScene());
    return layer != nullptr && !layer->isClosing() && runscene::shown(layer) ? layer : nullptr;
}
template <class T>
bool layerGone() {
    // Stricter than shownLayer giving null: the layer must have left the scene altogether. A layer
    // that is still closing is neither shown nor gone, and a phase that waits for it to go keeps
    // waiting.
    return layerOf<T>(cocos2d::Director::getInstance()->getRunningScene()) == nullptr;
}
fightNS::GangUpdateLayer* buildings() { return shownLayer<fightNS::GangUpdateLayer>(); }
fightNS::GangSchoolLayer* boxingHall() { return shownLayer<fightNS::GangSchoolLayer>(); }
fightNS::GangSchoolDetailLayer* hallSkills() { return shownLayer<fightNS::GangSchoolDetailLayer>(); }
fightNS::GangDonateLayer* donation() { return shownLayer<fightNS::GangDonateLayer>(); }
fightNS::GangDonateConfirmLayer* donationConfirm() { return shownLayer<fightNS::GangDonateConfirmLayer>(); }
// Any missing link, be it the layer, the node or its being a label, gives an empty string.
// Comparing for equality with a text such as "Lv.2" then simply fails; a test for inequality needs
// its own check for an empty string.
std::string labelOf(fightNS::GangPopupLayer* layer, const char* name) {
    auto* label = layer ? dynamic_cast<cocos2d::Label*>(layer->named(name)) : nullptr;
    return label ? label->getString() : std::string();
}

// Null once the store is closed. The buy dialog has its own mediator, and the purchase is judged
// by that one being gone while the store remains.
fightNS::GangStoreMediator* store() { return dynamic_cast<fightNS::GangStoreMediator*>(town()->getMediator(kStore, false)); }
fightNS::MysteryShopBuyMediator* buyDialog() {
    return dynamic_cast<fightNS::MysteryShopBuyMediator*>(town()->getMediator(kBuy, false));
}
// Looks in the store's view; empty while the store is not open or the name is not a label.
std::string storeLabel(const char* name) {
    fightNS::GangStoreMediator* screen = store();
    auto* label = screen ? dynamic_cast<cocos2d::Label*>(screen->getView()->getRegisterNodeByName(name)) : nullptr;
    return label ? label->getString() : std::string();
}
// The figure from the player's data, not from a label. The donation phase compares the two, so
// both the payment and its display are tested.
uint32_t gold() { return fightNS::GameServerData::getInstance()->getPlayerMyself()->getGold(); }

// Null after a place is chosen; the chapter screen's phase requires this, so that the two screens
// are not taken for one another.
fightNS::GangSelectBossOfPlaceUIMediator* bossPlaces() {
    return dynamic_cast<fightNS::GangSelectBossOfPlaceUIMediator*>(town()->getMediator(kBossPlaces, false));
}
fightNS::GangSelectBossChapteMainUIMediator* bossChapters() {
    return dynamic_cast<fightNS::GangSelectBossChapteMainUIMediator*>(town()->getMediator(kBossChapters, false));
}
fightNS::GangStorageUIMediator* storage() {
    return dynamic_cast<fightNS::GangStorageUIMediator*>(town()->getMediator(kStorage, false));
}
// The boss screen's counterpart of storeLabel. As an empty string differs from any price or
// percentage, the callers that test for a change also test that the text is not empty.
std::string bossLabel(const char* name) {
    fightNS::GangSelectBossChapteMainUIMediator* screen = bossChapters();
    auto* label = screen ? dynamic_cast<cocos2d::Label*>(screen->getView()->getRegisterNodeByName(name)) : nullptr;
    return label ? label->getString() : std::string();
}

// The player's contribution as the guild's screens show it: the skills' purse, the donation
// layer's bar ("280/2000"), else the store's purse.
std::optional<int64_t> contributionShown() {
    // The order decides which screen is believed if more than one is up: skills, then donation,
    // then the store. With none of them up there is no figure, which is reported as nullopt and
    // not as 0.
    if (fightNS::GangSchoolDetailLayer* skills = hallSkills()) return pursecheck::amountIn(skills->named("goldNum"));
    if (fightNS::GangDonateLayer* layer = donation()) return pursecheck::amountIn(layer->named("expNum"));
    if (fightNS::GangStoreMediator* screen = store(); screen != nullptr && screen->isVisiable())
        return pursecheck::amountIn(screen->getView()->getRegisterNodeByName("diamondNum"));
    return std::nullopt;
}
// Holds the function and not a figure, so the contribution is read at the time of use. It serves
// the two phases paid in contribution and the one that notes the figure ahead of the donation.
const pursecheck::Reader kContribution = pursecheck::only("contribution", contributionShown);

bool listDrawn() {
    fightNS::GangEntryMediator* screen = entry();
    // The list is also asked whether it is idle, so that the screen is not taken as ready while
    // the list is still busy. As with the creation tab, the cast is unchecked and depends on the
    // tab id.
    auto* list = screen ? static_cast<fightNS::GangListLayer*>(screen->getTabLayer(fightNS::kGangListTab)) : nullptr;
    return screen != nullptr && screen->isVisiable() && list != nullptr && list->isIdle() &&
           runscene::shown(screen->getView()->getRegisterNodeByName("list_node"));
}

}  // namespace

std::vector<PhasedRun::Phase> guildPhases(PhasedRun& run) {
    // Written by the step that opens the donation's confirmation and read by the check after the
    // payment. The two functions belong to different phases and run after this call has returned,
    // hence the shared pointer.
    auto goldBefore = std::make_shared<uint32_t>(0);
    // Many steps dereference a screen without a null test, as in creation()->getNameBox(), because
    // the check of the phase before has just found it. A phase that is moved, removed or put in
    // between must leave the same screen open for the next one.
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("guild button", kGuildFunction),
            {"the city's button menu open for the guild button",
             [&run] {
                 // Without the button the step fails here with a message, and the menu is left
                 // untouched.
                 if (guildButton() == nullptr) {
                     std::fprintf(stderr, "game_client: guild: the city has no guild button\n");
                     return false;
                 }
                 // An open menu counts as done. Touching hideBtn regardless could close it, and
                 // the check below would not be met.
                 return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] { return cityButtonMenuOpen() && runscene::shown(guildButton()); },
             300, 40, ""},
            {"the guild entry screen on its list, for a player in no guild",
             [&run] { return run.touch(guildButton(), "the guild button"); },
             [] { return hub()->getCurrentGang() == nullptr && listDrawn(); },
             600, 20, "city_guild_list.png"},
            {"the creation tab",
             [&run] { return run.touch(entry()->getView()->getRegisterNodeByName("createTab"), "createTab"); },
             [] { return creation() != nullptr && runscene::shown(creation()); },
             120, 10, ""},
            {"the name box's keyboard",
             [&run] { return run.touch(creation()->getNameBox(), "the name box"); },
             [] { return creation()->getNameBox()->isEditing(); },
             60, 2, ""},
            {"the guild's name typed",
             [] {
                 // The text goes straight into the box, which the phase before has brought into
                 // editing; the keyboard is closed so that it does not stay up over the create
                 // button. The exact name matters beyond this phase: the main screen's check here
                 // and the boss phases recognise the guild by it.
                 cocos2d::ui::EditBox* box = creation()->getNameBox();
                 box->insertText(kRunGuildName);
                 box->closeKeyboard();
                 std::printf("game_client: guild: typed the name \"%s\"\n", kRunGuildName);
                 return true;
             },
             [] { return creation()->getNameBox()->getText() == kRunGuildName; },
             30, 2, ""},
            {"the icon picker",
             [&run] { return run.touch(creation()->getIcon(), "the guild icon"); },
             [] { return picker() != nullptr && picker()->isVisiable() && picker()->icons().size() >= kChosenIcon; },
             120, 20, ""},
            {"the third icon chosen",
             [&run] { return run.touch(picker()->icons()[kChosenIcon - 1], "the third icon"); },
             [] { return picker() == nullptr && creation()->getIconId() != 1; },
             120, 10, ""},
            {"the confirmation of the creation",
             [&run] { return run.touch(creation()->getView()->getRegisterNodeByName("creat"), "the create button"); },
             [] { return dialogView() != nullptr && runscene::shown(dialogView()); },
             120, 20, ""},
            {"the guild's main screen for the guild just created, with its members",
             [&run] { return run.touch(dialogView()->getRegisterNodeByName("sureBtn"), "sureBtn"); },
             [] {
                 // Data and screen must both have arrived: the guild under the typed name, the
                 // main screen visible, the entry screen gone. The second member row must be drawn
                 // too, since the next phase touches it.
                 const fightNS::GangInfo* gang = hub()->getCurrentGang();
                 fightNS::GangMainUIMediator* screen = mainScreen();
                 return gang != nullptr && gang->GangName == kRunGuildName && screen != nullptr && screen->isVisiable() &&
                        entry() == nullptr && memberRow(kTouchedRow) != nullptr &&
                        !runscene::textNoticeFading();  // the creation's "Success" gone from the pictures
             },
             600, 20, "city_guild_main.png"},
            {"the member popup of the list's second row",
             [&run] { return run.touch(memberRow(kTouchedRow), "the second member's row"); },
             [] { return memberPopup() != nullptr && memberPopup()->isVisiable(); },
             120, 20, "city_guild_member.png"},
            {"the guild's main screen again, the popup closed by a tap outside its panel",
             [&run] { return run.touch(mainScreen()->getView()->getRegisterNodeByName("Icon"), "outside the popup"); },
             [] { return memberPopup() == nullptr; },
             60, 10, ""},
            {"the control panel of the guild's president",
             [&run] { return run.touch(mainScreen()->getView()->getRegisterNodeByName("managebtn"), "managebtn"); },
             [] { return controlPanel() != nullptr && controlPanel()->isVisiable(); },
             120, 20, "city_guild_control.png"},
            {"the guild's buildings with their levels",
             [&run] { return run.touch(controlPanel()->getView()->getRegisterNodeByName("update"), "the panel's upgrade button"); },
             [] { return buildings() != nullptr && labelOf(buildings(), "Lv1") == "Lv.1" && labelOf(buildings(), "Lv3") == "Lv.2"; },
             120, 20, "city_guild_buildings.png"},
            {"the control panel again, the buildings closed by their close",
             [&run] { return run.touch(buildings()->named("close"), "the buildings' close"); },
             [] { return layerGone<fightNS::GangUpdateLayer>(); },
             60, 10, ""},
            {"the guild's main screen again, the panel hidden by a tap outside it",
             [&run] { return run.touch(mainScreen()->getView()->getRegisterNodeByName("Icon"), "outside the panel"); },
             [] { return controlPanel() != nullptr && !controlPanel()->isVisiable(); },
             60, 20, ""},
            {"the boxing hall with its first training hall open",
             [&run] { return run.touch(mainScreen()->getView()->getRegisterNodeByName("fc"), "the boxing hall"); },
             [] {
                 // The first hall must have an id and be unlocked, as the next phase touches its
                 // frame; the second must still be locked. The skill trained afterwards has to go
                 // from "Lv.2" to "Lv.3", which the label of the skills layer tells.
                 fightNS::GangSchoolLayer* hall = boxingHall();
                 return hall != nullptr && hall->hall(0)->getID() != 0 && !hall->hall(0)->isLocked() && hall->hall(1)->isLocked();
             },
             120, 20, "city_guild_hall.png"},
            {"the first training hall's skills",
             [&run] { return run.touch(boxingHall()->hall(0)->getFrame(), "the first training hall"); },
             [] { return hallSkills() != nullptr && labelOf(hallSkills(), "Lv1_1") == "Lv.2"; },
             120, 20, ""},
            PhasedRun::buying({"the first skill trained, one level up, its price off the contribution",
             [&run] { return run.touch(hallSkills()->skill(0)->button, "the first skill's train button"); },
             [] { return labelOf(hallSkills(), "Lv1_1") == "Lv.3"; },
             120, 20, "city_guild_skill.png"},
             kContribution,
             [] { return pursecheck::price("contribution", pursecheck::amountShown(hallSkills()->skill(0)->cost)); }),
            // The contribution the skills show, for the donation to raise.
            PhasedRun::notingPurse({"the boxing hall again, the skills closed by their close",
             [&run] { return run.touch(hallSkills()->named("close"), "the skills' close"); },
             [] { return layerGone<fightNS::GangSchoolDetailLayer>(); },
             60, 10, ""}, kContribution),
            {"the guild's main screen again, the boxing hall closed by its return button",
             [&run] { return run.touch(boxingHall()->getView()->getRegisterNodeByName("back"), "the boxing hall's return"); },
             [] { return layerGone<fightNS::GangSchoolLayer>(); },
             60, 10, ""},
            {"the donation layer with the day's chances",
             [&run] { return run.touch(mainScreen()->getView()->getRegisterNodeByName("donate"), "the donate button"); },
             [] { return donation() != nullptr && labelOf(donation(), "t1") == "5/5" && !labelOf(donation(), "expNum").empty(); },
             120, 20, "city_guild_donate.png"},
            {"the confirmation of a gold donation",
             [&run, goldBefore] {
                 *goldBefore = gold();
                 // The gold has just been noted, while nothing is paid yet: this button opens the
                 // confirmation, and the payment follows in the next phase.
                 return run.touch(donation()->named("btn1"), "the first kind's donate button");
             },
             [] { return donationConfirm() != nullptr; },
             60, 10, ""},
            PhasedRun::sayingPurse({"the donation made: a chance fewer, its gold paid",
             [&run] { return run.touch(donationConfirm()->named("sureBtn"), "the confirmation's sure button"); },
             [goldBefore] {
                 // The donated amount is added to the present gold instead of being taken from the
                 // earlier figure, because the values are unsigned and 1000 off a smaller figure
                 // would wrap round. With 5000 before, the data must say 4000 and the layer's
                 // label "4000", with the chances down from "5/5" to "4/5".
                 return labelOf(donation(), "t1") == "4/5" &&
                        gold() + kDonatedGold == *goldBefore && labelOf(donation(), "goldNum") == std::to_string(gold());
             },
             120, 20, "city_guild_donated.png"},
             // The kind's personal gain, "+10".
             [] { return pursecheck::gain("contribution", pursecheck::amountShown(donation()->named("pd1"))); }),
            {"the guild's main screen again, the donation layer closed by its close",
             [&run] { return run.touch(donation()->named("close"), "the donation layer's close"); },
             [] { return layerGone<fightNS::GangDonateLayer>(); },
             60, 10, ""},
            PhasedRun::checkingPurse({"the guild store with the server's offer: an empty place hidden, the fifth good sold out, the contribution the donation raised",
             [&run] { return run.touch(mainScreen()->building(fightNS::kGangStore), "the store building"); },
             [] {
                 // The cells are indexed from 0: index 2 is the hidden empty place, index 4 the
                 // fifth good, sold out, and index 5 is hidden as well. The labels must be filled,
                 // since the contribution is read from "diamondNum". Index 0 is the good that the
                 // following phases buy.
                 fightNS::GangStoreMediator* screen = store();
                 return screen != nullptr && screen->isVisiable() && !storeLabel("diamondNum").empty() &&
                        !storeLabel("E_name0").empty() && !screen->cells()[2].getNode()->isVisible() && screen->cells()[4].IsSoldOut() &&
                        !screen->cells()[5].getNode()->isVisible();
             },
             120, 20, "city_guild_store.png"}),
            {"the buy dialog of the store's first good",
             [&run] { return run.touch(store()->cells()[0].getButton(), "the first good"); },
             [] { return buyDialog() != nullptr && buyDialog()->isVisiable() && buyDialog()->getRowId() == 1; },
             60, 10, "city_guild_store_buy.png"},
            PhasedRun::buying({"the good bought: the contribution down by its price, the good sold out",
             [&run] { return run.touch(buyDialog()->getView()->getRegisterNodeByName("sureBtn"), "the buy button"); },
             [] { return buyDialog() == nullptr && store()->cells()[0].IsSoldOut(); },
             120, 20, "city_guild_store_bought.png"},
             kContribution,
             [] { return pursecheck::price("contribution", pursecheck::amountShown(buyDialog()->getView()->getRegisterNodeByName("txtCoin"))); }),
            {"the guild's main screen again, the store closed by its close",
             [&run] { return run.touch(store()->getClose(), "the store's close"); },
             [] { return store() == nullptr; },
             60, 10, ""},
            {"the city again, the guild's main screen closed",
             [&run] { return run.touch(mainScreen()->getCloseButton(), "the main screen's close"); },
             [] { return !mainScreen()->isVisiable() && hub()->getLayerParent() == nullptr; },
             60, 10, ""}};
}

namespace {

// The run's hero script on the guild boss, with touches of its own.
struct BossFight {
    // Declared before the script, which is built from it: members are initialised in the order of
    // their declaration.
    cocos2d::TouchInjector touches;
    HeroTouchScript script{touches};
    // Kept here so that it lasts from one check of the fight to the next; it is handed to the
    // steering with each of them.
    int frames = 0;
};

// Goes by the scene id alone; whether the scene has finished loading is a separate test in the
// battle phase.
bool inBattle() { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }

// The chapter's one monster, its boss (the stage script's camp).
fightNS::Entity* chapterBoss() { return runscene::stageBoss(); }

// The result screen belongs to the battle's mediator manager, so a lookup through the town's would
// not find it. Null until the screen exists.
fightNS::GangBossSettlementMediator* bossResult() {
    return dynamic_cast<fightNS::GangBossSettlementMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::GangBossSettlementMediator::kScreenId, false));
}

// A label that is not there yet reads as empty, which the result check treats as not ready.
std::string resultLabel(cocos2d::Label* label) { return label != nullptr ? label->getString() : std::string(); }

// From the city to the first place's chapter screen: the button menu, the guild, its hall, the place.
std::vector<PhasedRun::Phase> toBossChapters(PhasedRun& run, const char* placesPicture, const char* chaptersPicture) {
    // Used twice by the boss phases, before the fight and after the return to the city; the two
    // picture names go to the last two phases. It must start in the city with the run's guild
    // already created. For a member the guild button leads to the main screen, not to the entry
    // list.
    return {PhasedRun::cityAtRest(),
            PhasedRun::cityButtonPlaced("guild button", kGuildFunction),
            {"the city's button menu open for the guild button",
             [&run] { return cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn"); },
             [] { return cityButtonMenuOpen() && runscene::shown(guildButton()); },
             300, 40, ""},
            {"the guild's main screen of the run's guild",
             [&run] { return run.touch(guildButton(), "the guild button"); },
             [] {
                 // The name is compared as well, so a different guild would not let the phase end.
                 const fightNS::GangInfo* gang = hub()->getCurrentGang();
                 return gang != nullptr && gang->GangName == kRunGuildName && mainScreen() != nullptr && mainScreen()->isVisiable();
             },
             600, 20, ""},
            {"the guild boss's places, the first open today",
             [&run] { return run.touch(mainScreen()->building(fightNS::kGangHall), "the guild hall"); },
             [] {
                 // Places are numbered from 1 here, unlike the halls, cells and storage rows. The
                 // button must be enabled, as the next phase touches it.
                 fightNS::GangSelectBossOfPlaceUIMediator* screen = bossPlaces();
                 return screen != nullptr && screen->isVisiable() && screen->place(1).button->isEnabled();
             },
             120, 20, placesPicture},
            {"the chapter screen of the first place: four chapters, the opened one lit, its boss and rewards",
             [&run] { return run.touch(bossPlaces()->place(1).button, "the first place's button"); },
             [] {
                 // The boss's remaining share must be present and below full: "83.5%" would pass,
                 // while an empty label and "100.0%" do not. The battle phase relies on the same
                 // condition when it expects a boss that starts with HP missing.
                 fightNS::GangSelectBossChapteMainUIMediator* screen = bossChapters();
                 return bossPlaces() == nullptr && screen != nullptr && screen->isVisiable() && screen->window().size() == 4 &&
                        screen->getCurChapterId() != 0 && !bossLabel("percent4").empty() && bossLabel("percent4") != "100.0%";
             },
             300, 30, chaptersPicture}};
}

}  // namespace

// Joins four stretches in their playing order: the way to the chapter screen, the fight up to the
// return to the city, the same way again, and the storage with the closing of the screens. The
// city must be showing at the start, and it is showing again at the end.
std::vector<PhasedRun::Phase> guildBossPhases(PhasedRun& run) {
    // The price text from just before the encouragement is bought. The purchase is recognised by a
    // label that is filled and differs from it, so a moment with an empty label does not count.
    auto priceBefore = std::make_shared<std::string>();
    // Made once for the whole fight and captured by pointer: the phases are copied from list to
    // list below, and a fight held by value would be copied along with them.
    auto fight = std::make_shared<BossFight>();
    std::vector<PhasedRun::Phase> phases = toBossChapters(run, "city_guild_boss_places.png", "city_guild_boss.png");
    // The purchase's price is taken from the same "Dia" label that afterwards shows the next
    // price, so it has to be read before the purchase goes through. A label without an amount
    // counts as 0.
    std::vector<PhasedRun::Phase> fought = {
        PhasedRun::buying({"one encouragement bought for its diamonds: the next one's price shown",
         [&run, priceBefore] {
             *priceBefore = bossLabel("Dia");
             return run.touch(bossChapters()->getView()->getRegisterNodeByName("encourageBtn"), "the encouragement button");
         },
         [priceBefore] { return !bossLabel("Dia").empty() && bossLabel("Dia") != *priceBefore; },
         300, 20, ""},
         nullptr, [] { return pursecheck::price("diamonds", pursecheck::amountOf(bossLabel("Dia")).value_or(0)); }),
        {"the chapter's battle (787, 788, 51, 77): the boss on its map at the place's shared HP",
         [&run] { return run.touch(bossChapters()->getView()->getRegisterNodeByName("fightBtn"), "the challenge button"); },
         [] {
             // The pointer can be null outside the battle or before the boss has appeared, so the
             // tests of the scene, the loading and the boss being alive stand before its HP is
             // read. Less than the maximum is demanded because the boss enters with the HP the
             // guild has left it, not with a full bar.
             fightNS::Entity* boss = chapterBoss();
             return inBattle() && fightNS::GameServerData::getInstance()->sceneLoaded && runscene::alive(boss) && runscene::hero() != nullptr &&
                    boss->m_judge->m_hp < boss->m_judge->m_maxHp;
         },
         1200, 30, "city_guild_boss_fight.png"},
        {"the boss beaten by the hero script: the result screen with the fight's damage and the server's score (790, 791)",
         nullptr,
         [fight] {
             // This phase has no step of its own; its check plays the fight. While no result
             // screen is visible, a call steers the hero and reports not done. Once the screen is
             // up, a call just judges it.
             fightNS::GangBossSettlementMediator* screen = bossResult();
             if (screen != nullptr && screen->isVisiable()) {
                 // The script lets go of its touches as soon as the result is visible, before the
                 // screen is judged; a touch still held could interfere with the next phase's
                 // touch on the back button.
                 fight->script.release();
                 // The controller must have its HP figures, and the third value must be filled and
                 // not "0". A visible screen by itself is not enough, because its figures may come
                 // later.
                 auto* controller = static_cast<fightNS::BossSettlementController*>(screen->getControler());
                 // The combo counter stands where the hero stopped until the combo lapses.
                 return controller != nullptr && controller->hasHp() && resultLabel(screen->values[2]) != "" &&
                        resultLabel(screen->values[2]) != "0" && runscene::shownNamed("orangeHits") == nullptr;
             }
             // The boss is looked up anew on each call, so no pointer to an entity is kept that
             // may have been removed since.
             runscene::steerAt(fight->script, fight->frames, chapterBoss(), "guild boss");
             return false;
         },
         7200, 60, "city_guild_boss_result.png"},
        {"the city again by the result's back button (78, 79)",
         [&run] { return run.touch(bossResult()->getView()->getRegisterNodeByName("backBtn"), "the result's back button"); },
         [] {
             // The scene id alone would be too early: the city's mediator must exist and its hub
             // must be drawn, because the phases that follow begin with touches in the city.
             return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER && town()->getMediator(0, false) != nullptr &&
                    runscene::shownNamed("visaul_hub") != nullptr;
         },
         1200, 30, ""}};
    // The copied functions still point to the same price text and the same fight, since they
    // captured shared pointers.
    phases.insert(phases.end(), fought.begin(), fought.end());
    // The fight ended in the city with the guild's screens left behind, so the chapter screen,
    // where the storage button is, has to be reached once more from the start.
    std::vector<PhasedRun::Phase> again = toBossChapters(run, "", "");
    phases.insert(phases.end(), again.begin(), again.end());
    // The storage is opened from the chapter screen and closes back to it. The last phase requires
    // the guild's main screen to be gone as well, and not merely hidden.
    std::vector<PhasedRun::Phase> stored = {
        {"the guild storage with its stored item and time left",
         [&run] { return run.touch(bossChapters()->getView()->getRegisterNodeByName("storageBtn"), "the storage button"); },
         [] {
             // Row 0 must be visible, which shows that the storage lists at least one item; an
             // open but empty storage keeps the phase waiting.
             fightNS::GangStorageUIMediator* screen = storage();
             return screen != nullptr && screen->isVisiable() && screen->row(0).node->isVisible();
         },
         300, 20, "city_guild_storage.png"},
        {"the chapter screen again, the storage closed by its close",
         [&run] { return run.touch(storage()->getClose(), "the storage's close"); },
         [] { return storage() == nullptr; },
         60, 10, ""},
        {"the city again, the chapter screen closed",
         [&run] { return run.touch(bossChapters()->getClose(), "the chapter screen's close"); },
         [] { return bossChapters() == nullptr && mainScreen() == nullptr; },
         60, 10, ""}};
    phases.insert(phases.end(), stored.begin(), stored.end());
    return phases;
}
