/*
 * Handles the presses on the settings screen. inited ties the layout's selectors to the handlers;
 * a switch handler flips its check mark, applies the new value to the running game, stores it
 * through the model and copies it into GameSetting. The mark's visibility is the switch's state,
 * so the marks must match GameSetting before the first press, which the mediator sees to when it
 * loads. The remaining handlers close the screen, open the feedback form, log out or go back to
 * the role list.
 */
#include "modules/tower/ui/systemSetting/SystemSettingUIControler.h"

#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "core/GameApp.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/GameSetting.h"
#include "game/PlayerOthers.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/tower/OtherPlayerAi.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIModle.h"

namespace fightNS {
namespace {

using Handler = void (SystemSettingUIControler::*)(TEvent*);
// Ties a selector name used by the layout to the method that answers it.
struct Binding {
    const char* selector;
    Handler handler;
};
constexpr Binding kBindings[] = {
    {"onMusicClick", &SystemSettingUIControler::onMusicClick},
    {"onSoundClick", &SystemSettingUIControler::onSoundClick},
    {"onShieldClick", &SystemSettingUIControler::onShieldClick},
    {"onScrolling", &SystemSettingUIControler::onScrolling},
    {"onLiuchangClick", &SystemSettingUIControler::onLiuchangClick},
    {"onCloseClick", &SystemSettingUIControler::onCloseClick},
    {"onFankuiClick", &SystemSettingUIControler::onFankuiClick},
    {"onLogOutClick", &SystemSettingUIControler::onLogOutClick},
    {"onSwitchClick", &SystemSettingUIControler::onSwitchClick},
};

// The intervals handed to GameApp::setPlayRate. Smooth mode uses the longer one: 1/30 is about
// 0.033, against 0.017 for 1/60.
constexpr double kSmoothInterval = 1.0 / 30.0;
constexpr double kNormalInterval = 1.0 / 60.0;

// What logging out and switching role both forget first.
void forgetTheSession() {
    GameServerData::getInstance()->clear();
    ActivityHelper::getInstance()->hasCarnivalConfig = false;
}

}  // namespace

void SystemSettingUIControler::initModle() { m_modle = new SystemSettingUIModle(); }

void SystemSettingUIControler::inited() {
    GUILayer* view = static_cast<SystemSettingUIMediator*>(m_mediator)->getView();
    if (view == nullptr) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    // With room for the whole table up front, the vector doesn't reallocate inside the loop, so a
    // handle keeps the address it had when it was registered with the dispatcher.
    m_handles.reserve(std::size(kBindings));
    for (const Binding& b : kBindings) {
        m_handles.emplace_back(this, b.handler);
        view->getDispatcher()->addEventListener(b.selector, m_handles.back());
    }
}

bool SystemSettingUIControler::changeCheckVisible(cocos2d::Sprite* sprite) {
    // A missing mark reports false, so a layout without that sprite makes its switch read as off
    // on every press.
    if (sprite == nullptr) return false;
    sprite->setVisible(!sprite->isVisible());
    return sprite->isVisible();
}

bool SystemSettingUIControler::flip(int mark) {
    GameMusicTool::playEventByEnum(kSoundSwitch);
    auto* screen = static_cast<SystemSettingUIMediator*>(m_mediator);
    // The mark is passed as an int because the header doesn't know the mediator's enum. It must be
    // a real CheckMark below kCheckMarks: getCheckMark indexes its array without a range check.
    return changeCheckVisible(screen->getCheckMark(static_cast<SystemSettingUIMediator::CheckMark>(mark)));
}

void SystemSettingUIControler::save(const char* key, bool value) {
    static_cast<SystemSettingUIModle*>(m_modle)->saveSystemSetting(key, value);
}

void SystemSettingUIControler::onMusicClick(TEvent*) {
    const bool on = flip(SystemSettingUIMediator::kMusic);
    // The flag, the playback, the stored value and GameSetting all take the same result of flip,
    // so the mark on screen and the music can't disagree after a press.
    GameMusicTool::bgmOpen = on;
    if (on)
        GameMusicTool::playDefaultBGM();
    else
        GameMusicTool::stopDefaultBGM();
    save("BGSOUND_SETTING", on);
    GameSetting::getInstance()->setBgSound(on);
}

void SystemSettingUIControler::onSoundClick(TEvent*) {
    const bool on = flip(SystemSettingUIMediator::kSound);
    GameMusicTool::effectOpen = on;
    save("EFFECTSOUND_SETTING", on);
    GameSetting::getInstance()->setEffectSound(on);
}

void SystemSettingUIControler::onShieldClick(TEvent*) {
    // A visible mark means the other players are hidden, so true here removes them and false
    // brings them back.
    const bool hide = flip(SystemSettingUIMediator::kShield);
    save("SHIELD_SETTING", hide);
    GameSetting* setting = GameSetting::getInstance();
    // The messages go out only when the value really changes, so players already in the town are
    // not added or removed twice.
    if (hide != setting->isHidePlayer()) {
        // The flag changes first: the battle receiver reads it when the players come back.
        setting->setHidePlayer(hide);
        for (const auto& entry : GameServerData::getInstance()->getPlayerOthers()->getAllPlayers()) {
            st_OtherPlayerInfo* player = entry.second;
            if (hide) {
                TMessage::getInstance()->sendMsg(kMsgRemovePlayer, player);
            } else {
                TMessage::getInstance()->sendMsg(kMsgAddPlayer, player);
                // Done after the add message, and only when players come back; hiding has no
                // position to set.
                OtherPlayerAi::getInstance()->initPosToRandNpc(player);
            }
        }
    }
    setting->setHidePlayer(hide);
}

void SystemSettingUIControler::onScrolling(TEvent*) {
    const bool on = flip(SystemSettingUIMediator::kInfo);
    save("INFO_SETTING", on);
    GameSetting::getInstance()->setInfoSetting(on);
}

void SystemSettingUIControler::onLiuchangClick(TEvent*) {
    const bool on = flip(SystemSettingUIMediator::kSmooth);
    save("SMOOTH_MODE", on);
    // Takes effect at once, while the stored value and GameSetting keep it for later.
    GameApp::setPlayRate(on ? kSmoothInterval : kNormalInterval);
    GameSetting::getInstance()->setSmoothMode(on);
}

void SystemSettingUIControler::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundClose);
    // Closing runs the close effect and turns the view's touches off; the screen itself is not
    // released here.
    static_cast<SystemSettingUIMediator*>(m_mediator)->setVisible(false);
}

void SystemSettingUIControler::onFankuiClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundSwitch);
    CMediator* form = TowerMediatorManager::getInstance()->getMediator(kFeedbackScreen, true);
    if (form == nullptr) return;
    // The form goes onto the same target as this screen, and gets it before setvisible, which does
    // nothing while the form has no view.
    form->registerTarget(m_mediator->getTarget());
    if (auto* advice = dynamic_cast<AdviceUIMediator*>(form)) advice->setvisible(true);
}

// Going back to login releases the town's screens, this one among them: nothing of `this` is
// touched after the post.
void SystemSettingUIControler::onLogOutClick(TEvent*) {
    forgetTheSession();
    // The flag is what tells the two ways out apart: logging out sets it to true, switching role
    // sets it to false.
    AnnouncementMediator::isEnterGame = true;
    GameSceneManage::gameCallBackLogin();
    CommonMediatorManager::getInstance()->releaseAll();
}

void SystemSettingUIControler::onSwitchClick(TEvent*) {
    forgetTheSession();
    AnnouncementMediator::isEnterGame = false;
    // From here on the method uses singletons, locals and class constants but no members, so it
    // doesn't depend on the town's screens, this one included, outliving the calls that leave the
    // town.
    CommonMediatorManager::getInstance()->releaseAll();
    TowerManager::exitTowerBackToLogin();
    LoginMediatorManager* login = LoginMediatorManager::getInstance();
    // A role list left from before is released first, so that the request below makes a new one
    // instead of returning the old.
    if (login->getMediator(kRoleListScreen, false) != nullptr) login->releaseMediator(kRoleListScreen);
    CMediator* roles = login->getMediator(kRoleListScreen, true);
    cocos2d::Scene* scene = GameSceneManage::getInstance()->getCurrentScene();
    // Without a current scene or its screen layer the role list is left without a target; the
    // message below is sent in either case.
    cocos2d::Node* layer = scene != nullptr ? scene->getChildByTag(GameSceneManage::kScreenLayerTag) : nullptr;
    if (roles != nullptr && layer != nullptr) roles->registerTarget(layer);
    TMessage::getInstance()->sendMsg(kMsgLoggedIn);
}

}  // namespace fightNS
