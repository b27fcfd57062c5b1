#include "GuildRun.h"

#include <cstdio>
#include <string>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangCreateLayer.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangListLayer.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace {

constexpr int kGuildFunction = 9;
constexpr unsigned kEntry = 101, kMain = 102, kPicker = 109, kDialog = 42;
constexpr int kChosenIcon = 3;  // the third icon of the picker

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::GangManager* hub() { return fightNS::GangManager::getInstance(); }

fightNS::GangEntryMediator* entry() { return dynamic_cast<fightNS::GangEntryMediator*>(town()->getMediator(kEntry, false)); }
fightNS::GangIconListMediator* picker() {
    return dynamic_cast<fightNS::GangIconListMediator*>(town()->getMediator(kPicker, false));
}
fightNS::GangCreateLayer* creation() {
    fightNS::GangEntryMediator* screen = entry();
    return screen ? static_cast<fightNS::GangCreateLayer*>(screen->getTabLayer(fightNS::kGangCreateTab)) : nullptr;
}
GUILayer* dialogView() {
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(kDialog, false));
    return dialog ? dialog->getView() : nullptr;
}

cocos2d::Node* guildButton() {
    bool inMenu = false;
    return cityFunctionButton(kGuildFunction, inMenu);
}

bool listDrawn() {
    fightNS::GangEntryMediator* screen = entry();
    auto* list = screen ? static_cast<fightNS::GangListLayer*>(screen->getTabLayer(fightNS::kGangListTab)) : nullptr;
    return screen != nullptr && screen->isVisiable() && list != nullptr && list->isIdle() &&
           runscene::shown(screen->getView()->getRegisterNodeByName("list_node"));
}

}  // namespace

std::vector<PhasedRun::Phase> guildPhases(PhasedRun& run) {
    return {{"the city's button menu open for the guild button",
             [&run] {
                 if (guildButton() == nullptr) {
                     std::fprintf(stderr, "game_client: guild: the city has no guild button\n");
                     return false;
                 }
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
            {"the guild's main screen for the guild just created",
             [&run] { return run.touch(dialogView()->getRegisterNodeByName("sureBtn"), "sureBtn"); },
             [] {
                 const fightNS::GangInfo* gang = hub()->getCurrentGang();
                 CMediator* main = town()->getMediator(kMain, false);
                 return gang != nullptr && gang->GangName == kRunGuildName && main != nullptr && main->isVisiable() &&
                        entry() == nullptr;
             },
             600, 20, "city_guild_created.png"},
            {"the city again, the guild's main screen released",
             [] {
                 // The main screen has no close button yet; the later steps need the city's touches.
                 town()->releaseMediator(kMain);
                 hub()->setLayerParent(nullptr);
                 std::printf("game_client: guild: the guild's main screen released (it has no close button yet)\n");
                 return true;
             },
             [] { return town()->getMediator(kMain, false) == nullptr; },
             60, 10, ""}};
}
