/*
 * Runs the town's main interface: the mediator loads the layouts and builds the helpers that draw
 * on them, and the controller binds selectors, touches and messages and turns clicks into town
 * screens. A click on a placed function arrives as a handler name and is looked up in a table,
 * while fixed buttons are bound to their methods directly. Opening and closing the button menu
 * goes through the animation queue shared with the unlock animations, and the open flag changes
 * when the queued entry runs. The controller must let go of the layouts before the mediator purges
 * them, so the mediator's destructor deletes the triad first.
 */
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "CommandManager.h"
#include "CommonRequest.pb.h"
#include "NoticeTextNotify.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/FirstTopUpManage.h"
#include "game/GameServerData.h"
#include "game/HongBaoDataManage.h"
#include "game/LevelGiftItemNumManage.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/mainCityUI/MainCityPrompts.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionNotifyMVC.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"
#include "modules/common/TaskFinishAnimation.h"
#include "modules/common/UnlockFunctionTipsMediator.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/activitiesUI/TeamCopyMCInvitaion.h"
#include "modules/tower/ui/mainCityUI/IconMenus.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "modules/tower/ui/mainCityUI/MainCityNotices.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "modules/tower/ui/mainCityUI/MainCityRedPoint.h"
#include "modules/tower/ui/mainCityUI/MainCityQuestTracker.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/worldMap/WorldMapMVC.h"

namespace fightNS {

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kFile = "Classes/modules/tower/ui/mainCityUI/MainCityMVC";

// Sounds.
constexpr int kTapSound = 25;
constexpr int kSetUpSound = 16;
constexpr int kMailSound = 21;

// Town screens.
constexpr unsigned kWorldMap = 11, kRaid = 12, kMail = 16, kDialogue = 17, kStrengthen = 18, kSkill = 22,
                   kLifeGrid = 24, kGetLifeGrid = 25, kSetUp = 26, kActivities = 28, kDragon = 37, kTask = 38,
                   kTips = 42, kVip = 43, kStore = 49, kStrong = 54, kPackageMenu = 68, kArenaMenu = 69,
                   kDraw = 70, kStaminaBuy = 96, kAnnouncement = 100, kFriends = 129, kLevelGift = 133,
                   kCompetition = 144, kStaminaPotions = 152, kFirstTopUp = 153, kUnlockTip = 161,
                   kWorldBoss = 167, kEndless = 178, kRanking = 188, kInvitation = 190, kPet = 198, kRole = 2;

// Local messages.
constexpr int kTouchDown = 301, kTouchMove = 302, kTouchEnd = 303, kRaidShown = 304, kWorldMapShown = 305,
              kSkillShown = 306, kQuestsShown = 332, kDrawShown = 343, kCompetitionShown = 363,
              kRankingShown = 376, kNetwork = 365;
constexpr int kWalkEnded = 919, kLevelupDone = 357, kMyAttr = 900, kShowMsg = 601, kBackToView = 307,
              kGuideStopped = 369, kTopUpChanged = 926, kVipTipDue = 358, kSuggestDue = 366, kCompetitionOver = 361,
              kCompetitionOn = 362;
// Wire messages.
constexpr int kServerNotice = 348;

// Texts.
constexpr int kLockedShopText = 49, kTradingText = 78, kCarnivalClosedText = 112;
constexpr int kShopFunction = 16;
constexpr int kCarnivalRequest = 775;
// Local z order of the two stamina screens that inited prepares, so that they draw above siblings
// with a lower order.
constexpr int kStaminaScreensZ = 1000;

// Pictures.
constexpr const char* kDigits = "ui/CommonRes/CommDigital.png";
// Size of one cell in the digit picture. The character map starts at '0', so '3' is the fourth
// cell and begins 3 * 28 = 84 pixels from the left.
constexpr int kDigitWidth = 28, kDigitHeight = 36;
constexpr const char* kVipSheet = "ui/allplist/Vip.plist";
constexpr const char* kMonsterSheet = "ui/allplist/Monster.plist";
constexpr const char* kLoadingPicture = "ui/Exp/YellowLOADING.png";
constexpr const char* kLoadingFrame = "YellowLOADING.png";
const cocos2d::Rect kLoadingRect(0, 0, 18, 15);

void tap() { GameMusicTool::playEventByEnum(kTapSound); }
// Lets the touch and quest handlers pass on a null event as null data.
void* dataOf(TEvent* event) { return event != nullptr ? event->data : nullptr; }

// The screen shown by its own setVisible when it is one of `Screens`.
template <class... Screens>
void showOwn(CMediator* screen) {
    (void)((dynamic_cast<Screens*>(screen) != nullptr ? (static_cast<Screens*>(screen)->setVisible(true), true) : false) ||
           ...);
}

// The layout's selectors of the main layer and of the button menu.
const struct {
    // Matched letter by letter with the selector a layout sends, which may differ from the
    // method's name, as "onPackgeClick", "onEmailClick" and "onWuClick" do. Changing the spelling
    // here unbinds the button.
    const char* selector;
    MainCityUIController::Handler handler;
} kMainSelectors[] = {
    {"onLoudSpeakerClick", &MainCityUIController::onLoudSpeakerClick},
    {"onShopBtn", &MainCityUIController::onShopBtn},
    {"onClickMachai", &MainCityUIController::onMercenaryClick},
    {"onHeadClick", &MainCityUIController::onHeadClick},
    {"onPlusClick", &MainCityUIController::onPlusClick},
    {"onPackgeClick", &MainCityUIController::onPackageClick},
    {"onRechargeClick", &MainCityUIController::onRechargeClick},
    {"onSecrectaryClick", &MainCityUIController::onSecrectaryClick},
    {"onLevelPackageClick", &MainCityUIController::onLevelPackageClick},
    {"onNextOpenBtnClick", &MainCityUIController::onNextOpenBtnClick},
    {"onFirstClick", &MainCityUIController::onFirstClick},
    {"onEmailClick", &MainCityUIController::onMailClick},
    {"onStrongClick", &MainCityUIController::onStrongClick},
    {"onBossClick", &MainCityUIController::onBossClick},
    {"onClickbutton211", &MainCityUIController::onRankingClick},
    {"onWuClick", &MainCityUIController::onWujintiaozhanClick},
    {"onJiaoyiClick", &MainCityUIController::onJiaoyiClick},
    {"onKuanghuanClick", &MainCityUIController::onKuanghuanClick},
    {"onInviteClick", &MainCityUIController::onInviteClick},
    {"onCompClick", &MainCityUIController::onCompClick},
},
  kMenuSelectors[] = {
      {"onHideBtn", &MainCityUIController::onHideBtn},
      {"onGetCoinClick", &MainCityUIController::onGetCoinClick},
      {"onArenaClick", &MainCityUIController::onArenaClick},
};

// Every handler by its own name (the function table names its handlers so).
const struct {
    // A name in the button table that is missing here makes the click end in a log line, even when
    // the method exists. A new function therefore needs its entry in this table too.
    const char* name;
    MainCityUIController::Handler handler;
} kHandlers[] = {
    {"onBagClick", &MainCityUIController::onBagClick},
    {"onActivitiesClick", &MainCityUIController::onActivitiesClick},
    {"onSetUpClick", &MainCityUIController::onSetUpClick},
    {"onTaskClick", &MainCityUIController::onTaskClick},
    {"onMercenaryClick", &MainCityUIController::onMercenaryClick},
    {"onStrengthenIconClick", &MainCityUIController::onStrengthenIconClick},
    {"onSkillBtn", &MainCityUIController::onSkillBtn},
    {"onGangClick", &MainCityUIController::onGangClick},
    {"onDragonClick", &MainCityUIController::onDragonClick},
    {"onHuntingClick", &MainCityUIController::onHuntingClick},
    {"onFriendBtn", &MainCityUIController::onFriendBtn},
    {"onArenaClick", &MainCityUIController::onArenaClick},
    {"onRankingClick", &MainCityUIController::onRankingClick},
    {"onRechargeClick", &MainCityUIController::onRechargeClick},
    {"onShopBtn", &MainCityUIController::onShopBtn},
    {"onPackageClick", &MainCityUIController::onPackageClick},
    {"onShiClick", &MainCityUIController::onShiClick},
    {"onNoticeClick", &MainCityUIController::onNoticeClick},
    {"onFirstClick", &MainCityUIController::onFirstClick},
    {"onYuekaClick", &MainCityUIController::onYuekaClick},
    {"onBossClick", &MainCityUIController::onBossClick},
    {"onWujintiaozhanClick", &MainCityUIController::onWujintiaozhanClick},
    {"onJiaoyiClick", &MainCityUIController::onJiaoyiClick},
    {"onPetClick", &MainCityUIController::onPetClick},
    {"onKuanghuanClick", &MainCityUIController::onKuanghuanClick},
    {"onLoudSpeakerClick", &MainCityUIController::onLoudSpeakerClick},
    {"onHeadClick", &MainCityUIController::onHeadClick},
    {"onPlusClick", &MainCityUIController::onPlusClick},
    {"onLevelPackageClick", &MainCityUIController::onLevelPackageClick},
    {"onMailClick", &MainCityUIController::onMailClick},
    {"onStrongClick", &MainCityUIController::onStrongClick},
    {"onInviteClick", &MainCityUIController::onInviteClick},
    {"onCompClick", &MainCityUIController::onCompClick},
    {"onWorldMapClick", &MainCityUIController::onWorldMapClick},
    {"onSecrectaryClick", &MainCityUIController::onSecrectaryClick},
    {"onNextOpenBtnClick", &MainCityUIController::onNextOpenBtnClick},
    {"onGetCoinClick", &MainCityUIController::onGetCoinClick},
    {"onHideBtn", &MainCityUIController::onHideBtn},
};

// The controller's listeners on the global bus.
const struct {
    // listenAll both adds and removes from this table, so a new message needs no more than a row
    // here.
    int id;
    MainCityUIController::Handler handler;
} kBusListeners[] = {
    {kWalkEnded, &MainCityUIController::onFinishEntityMove}, {kLevelupDone, &MainCityUIController::onLevelupEffect},
    {kMyAttr, &MainCityUIController::onMySelfAttr},          {kShowMsg, &MainCityUIController::onShow},
    {kBackToView, &MainCityUIController::onBackToView},      {kGuideStopped, &MainCityUIController::onStopCurNewbie},
    {kTopUpChanged, &MainCityUIController::CheckIsHaveTOPup}, {kVipTipDue, &MainCityUIController::onNeedUpdataTheVipTip},
    {kSuggestDue, &MainCityUIController::onNeedCheckTheSuggest},
    {kCompetitionOver, &MainCityUIController::onCompetitionFightCapNotify},
    {kCompetitionOn, &MainCityUIController::onCompetitionFightCap},
};
// Its listeners on the game server's messages.
const struct {
    int id;
    MainCityUIController::Handler handler;
} kWireListeners[] = {
    {kServerNotice, &MainCityUIController::onShowTextNotify},
};

constexpr const char* kCompetitionButton = "competitionFightCapBtn";
constexpr const char* kCompetitionEffectFrame = "EffectPic.png";

// Visibility of effectNode1..7, FrameNode and bagNode for each preset.
constexpr const char* kPresetNodes[9] = {"effectNode1", "effectNode2", "effectNode3", "effectNode4", "effectNode5",
                                         "effectNode6", "effectNode7", "FrameNode",   "bagNode"};
// The flags follow the order of kPresetNodes: this preset shows effectNode1, effectNode2 and
// bagNode and hides the other six.
constexpr char kNormal[9] = {1, 1, 0, 0, 0, 0, 0, 0, 1};
constexpr char kSkill_[9] = {0, 0, 1, 0, 0, 0, 0, 0, 1};
// The one preset that shows FrameNode and hides bagNode.
constexpr char kLevelReward1[9] = {0, 0, 1, 0, 0, 0, 0, 1, 0};
// The same flags as kSkill_. The next two presets move the visible effect on to effectNode4 and
// effectNode5.
constexpr char kUp1[9] = {0, 0, 1, 0, 0, 0, 0, 0, 1};
constexpr char kUp2[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr char kUp3[9] = {0, 0, 0, 0, 1, 0, 0, 0, 1};

// Undoes the cast in ShowBtn and HideBtn, where the controller travels through the animation queue
// as a number. The number keeps nothing alive, so it must belong to a controller that still stands
// when the entry runs.
MainCityUIController* controllerOf(unsigned long long value) {
    return reinterpret_cast<MainCityUIController*>(static_cast<uintptr_t>(value));
}

// The flag is set as the animation starts, so it names the state the menu is heading for. The red
// points come last because they read this flag through the callback given in inited.
void playMenu(MainCityUIController* city, bool open) {
    if (city == nullptr) return;
    city->setButtonPanelOpen(open);
    MainCityUIMediator* view = city->getCity();
    if (view != nullptr && view->getButtonMenu() != nullptr) view->getButtonMenu()->playAnimation(open ? "Open" : "Close");
    if (MainCityRedPoint* red = city->getRedPoints()) red->resetUiroot2RedPointNotify();
}

}  // namespace

void StartShowBtn(unsigned long long controller, int) { playMenu(controllerOf(controller), true); }
void StartHideBtn(unsigned long long controller, int) { playMenu(controllerOf(controller), false); }

// ---------------------------------------------------------------------------------------------
// Controller

MainCityUIController::MainCityUIController() : m_redPoints(std::make_unique<MainCityRedPoint>()) {}

MainCityUIController::~MainCityUIController() {
    // A newer controller may have published its own view by now; then that view and the gift slot
    // are not ours to clear.
    if (getMainCityAniView() == &m_aniView) {
        setMainCityAniView(nullptr);
        releaseLevelGiftSlot();
    }
    // Uses the layouts remembered in inited, which must still exist. The mediator's destructor
    // ensures this by deleting the triad before it purges them.
    listenAll(false);
    // The callback holds a bare pointer to this controller, so the frame call has to be given back
    // before the object goes.
    if (m_competitionCall != nullptr) EnterFrameManager::releaseCall(m_competitionCall);
    m_competitionCall = nullptr;
    m_buttons.reset();
    m_notices.reset();
}

// The callbacks fetch the mediator at the time of the call instead of capturing it. They do
// nothing while there is no view or the helper they need has not been built.
void MainCityUIController::initModle() {
    MainCityUIModle::Display display;
    display.checkIsShowTheLevelRewardBtn = [this] {
        MainCityUIMediator* city = getCity();
        if (city != nullptr && city->getPanel() != nullptr) city->getPanel()->checkIsShowTheLevelRewardBtn();
    };
    display.playTaskFinishAnimation = [this] {
        MainCityUIMediator* city = getCity();
        if (city != nullptr && city->getTaskFinish() != nullptr) city->getTaskFinish()->play();
    };
    display.worldBossAdNotify = [this](int seconds, int bossType, const std::string& name, unsigned bossId) {
        if (MainCityUIMediator* city = getCity()) city->worldBossAdNotify(seconds, bossType, name, bossId);
    };
    // Hands out a reference to the same record whose address the notices receive in inited, so
    // both sides see one state.
    display.calledBoss = [this]() -> const CallBossData& { return m_calledBoss; };
    m_modle = new MainCityUIModle(m_redPoints.get(), std::move(display));
}

// Null when there is no mediator or it is of another type. Callers in this class test the result
// before using it.
MainCityUIMediator* MainCityUIController::getCity() const { return dynamic_cast<MainCityUIMediator*>(m_mediator); }

GUILayer* MainCityUIController::mainLayer() const {
    MainCityUIMediator* city = getCity();
    return city != nullptr ? city->getView() : nullptr;
}

GUINode* MainCityUIController::menu() const {
    MainCityUIMediator* city = getCity();
    return city != nullptr ? city->getButtonMenu() : nullptr;
}

// Binds a layout that is already loaded. Without a main layer or a menu the matching bindings are
// skipped, while messages and helpers are still set up.
void MainCityUIController::inited() {
    GUILayer* main = mainLayer();
    GUINode* btnMenu = menu();
    m_menuOpen = true;
    // Selectors and touches.
    m_boundMain = main;
    // Kept apart from the mediator so that unbinding reaches the very layouts that were bound,
    // whatever the mediator holds by then.
    m_boundMenu = btnMenu;
    // The single way from a placed button to its method: the button's handler name goes through
    // onCityClick.
    m_buttons = std::make_unique<MainCityButtons>(main, btnMenu, [this](const std::string& handler, TEvent* event) {
        if (!handler.empty()) onCityClick(handler, event);
    });
    if (main != nullptr) {
        main->setTouchMode(0);
        main->setTouchEnabled(true);
    }
    // The first listeners: red points, notices; the network icon starts at full strength.
    m_redPoints->bind(main, btnMenu, [](int id) {
        const char* name = MainCityButtons::getButtonName(id);
        // A function without a slot gives a null name, and std::string must not be built from
        // null, so it becomes an empty one. The lookup runs at call time, which allows binding
        // before the buttons are placed.
        return std::string(name != nullptr ? name : "");
    }, [this] { return m_menuOpen; });
    m_redPoints->setAnimationRunning([] { return MainCityAniManager::getInstance()->getCurrentAniState() != 0; });
    m_redPoints->setFirstRechargeEffectMover([this] {
        if (m_buttons) m_buttons->resetFirstRechargeEffectPosition();
    });
    m_notices = std::make_unique<MainCityNotices>(main, target(), &m_calledBoss);
    int strength = 3;
    // Sends the address of a local, so listeners may read it during the call but must not keep it.
    TMessage::getInstance()->sendMsg(kNetwork, &strength);
    listenAll(true);
    nextOpenFunction();
    m_buttons->initAllClickButton();
    // Comes after the placement above, since the red points find their buttons by the slot that
    // holds the function.
    m_redPoints->resetAllRedPointNotify();
    m_autoWalk = nullptr;
    GameServerData::getInstance()->getHongBaoDataManage()->clear();
    m_notices->CheckIsHaveHongBao();
    // Created once; running inited again keeps the existing call and its callback.
    if (m_competitionCall == nullptr) {
        m_competitionCall = EnterFrameManager::createCall();
        m_competitionCall->callBack = [this](float dt) { onCompetitionFightCapEffect(dt); };
    }
    m_hiddenRed = false;
    GameServerData::getInstance()->getFirstTopUpManage()->checkIsNeeShowTopUpEffect();
    // Assigned in place, so the address held by the notices and the reference given to the model
    // stay good.
    m_calledBoss = CallBossData{};
    m_aniView.mainLayer = main;
    m_aniView.menu = btnMenu;
    m_aniView.buttons = m_buttons.get();
    m_aniView.redPoints = m_redPoints.get();
    m_aniView.levelRewardIcon =
        getCity() != nullptr && getCity()->getPanel() != nullptr ? getCity()->getPanel()->levelRewardIcon() : nullptr;
    m_aniView.isMenuOpen = [this] { return m_menuOpen; };
    m_aniView.setMenuOpen = [this](bool open) { m_menuOpen = open; };
    // Translates the animation code's preset into one of the mediator's node states, so that code
    // needs no knowledge of the mediator. Without a mediator the request is dropped.
    m_aniView.preset = [this](MainCityAniPreset preset) {
        MainCityUIMediator* city = getCity();
        if (city == nullptr) return;
        switch (preset) {
            case kAniPresetNormal: city->SetNewFuncAniNodeStateForNormal(); break;
            case kAniPresetSkill: city->SetNewSkillAniNodeState(); break;
            case kAniPresetUp1: city->SetNewFuncAniNodeStateForUp1(); break;
            case kAniPresetUp2: city->SetNewFuncAniNodeStateForUp2(); break;
            case kAniPresetUp3: city->SetNewFuncAniNodeStateForUp3(); break;
            case kAniPresetLevelReward1: city->SetNewFuncAniNodeStateForLevelReward1(); break;
        }
    };
    // Published last, when its fields are filled. It is a member of this object, so the destructor
    // has to withdraw it.
    setMainCityAniView(&m_aniView);
}

// For removal a handle is built anew, so it has to match the added one in object and method. A
// null dispatcher, from a layout that did not load, is skipped.
void MainCityUIController::bindSelectors(TEventDispathcher* dispatcher, const Binding* table, int count, bool add) {
    if (dispatcher == nullptr) return;
    for (int i = 0; i < count; ++i) {
        TEventHandle<MainCityUIController> handle(this, table[i].handler);
        if (add)
            dispatcher->addEventListener(table[i].selector, handle);
        else
            dispatcher->removeEventListener(table[i].selector, handle);
    }
}

void MainCityUIController::listenAll(bool add) {
    // Makes the call repeatable: asking for the state already reached does nothing, so no listener
    // is added twice and the destructor may call this even if inited never ran.
    if (add == m_listening) return;
    m_listening = add;
    // The tables at the top have unnamed types, so their rows are copied into Binding to share one
    // bind function.
    std::vector<Binding> mainTable, menuTable;
    for (const auto& s : kMainSelectors) mainTable.push_back({s.selector, s.handler});
    for (const auto& s : kMenuSelectors) menuTable.push_back({s.selector, s.handler});
    TEventDispathcher* mainEvents = m_boundMain != nullptr ? m_boundMain->getDispatcher() : nullptr;
    TEventDispathcher* menuEvents = m_boundMenu != nullptr ? m_boundMenu->getDispatcher() : nullptr;
    bindSelectors(mainEvents, mainTable.data(), static_cast<int>(mainTable.size()), add);
    bindSelectors(menuEvents, menuTable.data(), static_cast<int>(menuTable.size()), add);
    // A cancelled touch takes the same path as an ended one; otherwise whatever a touch began
    // would stay pending when the system takes the touch away.
    const struct {
        int key;
        Handler handler;
    } touches[] = {{kGUITouchesBegan, &MainCityUIController::onTouchDown},
                   {kGUITouchesMoved, &MainCityUIController::onTouchMove},
                   {kGUITouchesEnded, &MainCityUIController::onTouchEnd},
                   {kGUITouchesCancelled, &MainCityUIController::onTouchEnd},
                   {kGUIAnimationCompleted, &MainCityUIController::onNewFuncAniFinished}};
    if (mainEvents != nullptr) {
        for (const auto& t : touches) {
            TEventHandle<MainCityUIController> handle(this, t.handler);
            if (add)
                mainEvents->addEventListener(t.key, handle);
            else
                mainEvents->removeEventListener(t.key, handle);
        }
    }
    // The menu reports the end of its own animations apart from the main layer. Both listeners
    // lead to the same queue step.
    if (menuEvents != nullptr) {
        TEventHandle<MainCityUIController> handle(this, &MainCityUIController::onShowButtonAniFinished);
        if (add)
            menuEvents->addEventListener(kGUIAnimationCompleted, handle);
        else
            menuEvents->removeEventListener(kGUIAnimationCompleted, handle);
    }
    TMessage* bus = TMessage::getInstance();
    for (const auto& l : kBusListeners) {
        TEventHandle<MainCityUIController> handle(this, l.handler);
        if (add)
            bus->listenMsg(l.id, handle);
        else
            bus->removeMsg(l.id, handle);
    }
    ServerTool* wire = ServerTool::getInstance();
    for (const auto& l : kWireListeners) {
        TEventHandle<MainCityUIController> handle(this, l.handler);
        if (add)
            wire->listenMsg(l.id, handle);
        else
            wire->removeMsg(l.id, handle);
    }
}

// Compares the text with the table from the top. Null stands for an unknown name and is handled in
// onCityClick.
MainCityUIController::Handler MainCityUIController::handlerNamed(const std::string& name) {
    for (const auto& h : kHandlers)
        if (name == h.name) return h.handler;
    return nullptr;
}

// The result tells whether a handler was found, not whether its screen opened.
bool MainCityUIController::onCityClick(const std::string& handler, TEvent* event) {
    Handler h = handlerNamed(handler);
    if (h == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no handler %s", handler.c_str());
        return false;
    }
    (this->*h)(event);
    return true;
}

void MainCityUIController::guideCleanUp() {
    if (MainCityUIMediator* city = getCity()) city->guides().closeOneAndSendMsg();
}

// Passing true makes the screen if it is not registered yet. An existing target is kept, so a
// screen already hung on another parent is not moved.
CMediator* MainCityUIController::open(unsigned id) {
    CMediator* screen = town()->getMediator(id, true);
    if (screen == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no town screen %u", id);
        return nullptr;
    }
    if (screen->getTarget() == nullptr) screen->registerTarget(getTarget());
    return screen;
}

// The first matching branch wins, so the order of the casts counts for a class that would fit
// several. A screen type found in no branch is left as it is: a new one with its own setVisible
// has to join the list at the end.
void MainCityUIController::show(CMediator* screen) {
    if (auto* first = dynamic_cast<FirstLayerMediator*>(screen)) {
        first->show();
        if (first->getView() != nullptr) first->getView()->setVisible(true);
    } else if (auto* plain = dynamic_cast<PlainLayerMediator*>(screen)) {
        if (plain->getView() != nullptr) plain->getView()->setVisible(true);
    } else if (auto* potions = dynamic_cast<StrengthPotionMediator*>(screen)) {
        potions->setVisible(true);
    } else if (auto* icons = dynamic_cast<IconMenuMediator*>(screen)) {
        icons->setVisible(true);
    } else if (auto* workshop = dynamic_cast<EquipStrengthenUIMediator*>(screen)) {
        workshop->setVisiable(true);
    } else {
        // Screens with a show of their own (most hide on closing and stay registered).
        showOwn<TaskMediator, SystemSettingUIMediator, WorldMapMediator, PersonalEuipUIMediator, SHVRankUIMediator, PetMainUIMediator,
                SkillMediator, GetLifeGridUIMediator, CompetitionNotifyMediator, CompetitionDetailMediator,
                DragonDesignUIMediator, StoreUIMediator>(screen);
    }
}

// A screen that could not be made comes back as null, and show passes over it because casts of
// null give null.
void MainCityUIController::openAndShow(unsigned id) { show(open(id)); }

void MainCityUIController::onBagClick(TEvent*) {
    tap();
    CMediator* role = open(kRole);
    // Screen 2 serves the bag and the character page alike. The page is chosen before the screen
    // is shown; onHeadClick does the same with addInfo.
    if (auto* equip = dynamic_cast<PersonalEuipUIMediator*>(role)) equip->addBag();
    if (MainCityUIMediator* city = getCity()) city->setVisible(false);
    show(role);
    guideCleanUp();
}

void MainCityUIController::onActivitiesClick(TEvent*) {
    tap();
    guideCleanUp();
    open(kActivities);
}

void MainCityUIController::onSetUpClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSetUpSound);
    openAndShow(kSetUp);
}

void MainCityUIController::onTaskClick(TEvent* event) {
    tap();
    guideCleanUp();
    openAndShow(kTask);
    // Passes the click's data on to the listeners; with a null event they get null.
    TMessage::getInstance()->sendMsg(kQuestsShown, dataOf(event));
}

void MainCityUIController::onMercenaryClick(TEvent*) {
    MercenaryManagerEx::getInstance()->updateDatas();
    // This list is a plain node and not a numbered town screen, so it is made anew for a click and
    // added to the interface's target. It is centred in the visible area: 960 by 640 with origin
    // 0, 0 puts it at 480, 320.
    if (MercenaryListEx* list = MercenaryListEx::create(); list != nullptr && target() != nullptr) {
        const cocos2d::Director* director = cocos2d::Director::getInstance();
        const cocos2d::Size visible = director->getVisibleSize();
        list->setPosition(director->getVisibleOrigin() + cocos2d::Vec2(visible.width / 2, visible.height / 2));
        target()->addChild(list);
    }
    guideCleanUp();
}

void MainCityUIController::onStrengthenIconClick(TEvent*) {
    tap();
    openAndShow(kStrengthen);
    guideCleanUp();
}

void MainCityUIController::onSkillBtn(TEvent*) {
    tap();
    openAndShow(kSkill);
    TMessage::getInstance()->sendMsg(kSkillShown);
    guideCleanUp();
}

void MainCityUIController::onGangClick(TEvent*) {
    tap();
    // No screen is opened here. The host node is set before the guild data is requested, and the
    // mediator's destructor sets it back to null.
    GangManager::getInstance()->setLayerParent(target());
    GangManager::getInstance()->sendGetCurrentGangInfo();
    guideCleanUp();
}

void MainCityUIController::onDragonClick(TEvent*) {
    tap();
    openAndShow(kDragon);
    guideCleanUp();
}

void MainCityUIController::onHuntingClick(TEvent*) {
    tap();
    // The life grid screen is opened along with the other one but kept hidden; the player sees
    // screen 25.
    if (auto* grid = dynamic_cast<LifeGridUIMediator*>(open(kLifeGrid))) grid->setVisiable(false);
    openAndShow(kGetLifeGrid);
    guideCleanUp();
}

void MainCityUIController::onFriendBtn(TEvent*) {
    tap();
    openAndShow(kFriends);
    guideCleanUp();
}

void MainCityUIController::onArenaClick(TEvent*) {
    tap();
    CMediator* menu = open(kArenaMenu);
    // The escort's red point is brought up to date before the menu is shown.
    if (auto* arena = dynamic_cast<HideMenu2Mediator*>(menu)) arena->checkHijackedOrMCDone();
    show(menu);
    guideCleanUp();
}

void MainCityUIController::onRankingClick(TEvent*) {
    tap();
    guideCleanUp();
    openAndShow(kRanking);
    TMessage::getInstance()->sendMsg(kRankingShown);
}

void MainCityUIController::onRechargeClick(TEvent*) {
    tap();
    CMediator* vip = open(kVip);
    // The screen may still be registered from an earlier opening with another view type, so the
    // type is set back to 0 before it shows.
    if (auto* v = dynamic_cast<VIPUIMediator*>(vip)) {
        v->setViewType(0);
        v->setVisible(true);
    }
    show(vip);
}

void MainCityUIController::onShopBtn(TEvent*) {
    tap();
    // A locked shop shows a notice and returns before guideCleanUp, so a guide step that is up
    // stays up.
    if (!me()->isUiShouldOpen(kShopFunction)) {
        showLockedNotice(kLockedShopText);
        return;
    }
    openAndShow(kStore);
    guideCleanUp();
}

void MainCityUIController::onPackageClick(TEvent*) {
    tap();
    openAndShow(kPackageMenu);
    guideCleanUp();
}

void MainCityUIController::onShiClick(TEvent*) {
    tap();
    guideCleanUp();
    open(kDraw);
    TMessage::getInstance()->sendMsg(kDrawShown);
}

// Shared by the notice and the monthly card button. The flag adds the jump to the card's page,
// made after the reset and before the screen becomes visible.
void MainCityUIController::openNotices(bool monthlyCard) {
    auto* notices = dynamic_cast<ActivityAnnouncementContainerMediator*>(open(kAnnouncement));
    if (notices == nullptr) return;
    notices->initPersonalInfo();
    notices->reset();
    if (monthlyCard) notices->jumpToYuekaLayer();
    notices->setVisible(true);
}

void MainCityUIController::onNoticeClick(TEvent*) {
    tap();
    openNotices(false);
}

void MainCityUIController::onFirstClick(TEvent*) {
    tap();
    open(kFirstTopUp);
}

void MainCityUIController::onYuekaClick(TEvent*) {
    tap();
    openNotices(true);
}

void MainCityUIController::onBossClick(TEvent*) {
    tap();
    open(kWorldBoss);
}

void MainCityUIController::onWujintiaozhanClick(TEvent*) {
    tap();
    openAndShow(kEndless);
}

void MainCityUIController::onJiaoyiClick(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kTradingText); }

void MainCityUIController::onPetClick(TEvent*) {
    tap();
    openAndShow(kPet);
}

void MainCityUIController::onKuanghuanClick(TEvent*) {
    tap();
    // Checked at click time too, as the button also reaches this method through the fixed layout
    // selector. Without a configuration no request is sent and no layer is made.
    if (!ActivityHelper::getInstance()->hasCarnivalConfig) {
        CommonTipsManage::getInstance()->playAnimTipsText(kCarnivalClosedText);
        return;
    }
    // The request carries no fields. It goes out before the layer is made, so it is sent even if
    // the layer cannot be created.
    CommonRequest request;
    ServerTool::getInstance()->send(kCarnivalRequest, request);
    if (ZhuanzhuanLayer1* carnival = ZhuanzhuanLayer1::create(); carnival != nullptr && target() != nullptr)
        target()->addChild(carnival);
}

void MainCityUIController::onLoudSpeakerClick(TEvent*) {
    tap();
    CharUIMediator::open(static_cast<cocos2d::Node*>(getTarget()));
}

void MainCityUIController::onHeadClick(TEvent*) {
    tap();
    CMediator* role = open(kRole);
    if (auto* equip = dynamic_cast<PersonalEuipUIMediator*>(role)) equip->addInfo();
    if (MainCityUIMediator* city = getCity()) city->setVisible(false);
    show(role);
    guideCleanUp();
}

void MainCityUIController::onPlusClick(TEvent*) { StrengthPotionMediator::openFromPlus(target()); }

void MainCityUIController::onLevelPackageClick(TEvent*) {
    tap();
    open(kLevelGift);
}

void MainCityUIController::onMailClick(TEvent*) {
    GameMusicTool::playEventByEnum(kMailSound);
    if (auto* mail = dynamic_cast<EmailSysUIMediator*>(open(kMail))) mail->setvisible(true);
}

void MainCityUIController::onStrongClick(TEvent*) { openAndShow(kStrong); }

void MainCityUIController::onInviteClick(TEvent*) {
    // Does nothing while an invitation is already open or when none is pending. The second test is
    // also what makes front() below valid.
    if (town()->getMediator(kInvitation, false) != nullptr || me()->m_invitations.empty()) return;
    auto* invitation = dynamic_cast<TeamCopyMCInvitationMediator*>(open(kInvitation));
    if (invitation == nullptr) return;
    const _TeamInvitePlayer& first = me()->m_invitations.front();
    invitation->setData(first.id, first.roomId, first.name);
    show(invitation);
}

void MainCityUIController::onCompClick(TEvent*) {
    // An existing details screen is shown again and a missing one is created. The message goes out
    // in both cases, unlike onWorldMapClick, which sends its message for a new map only.
    if (CMediator* details = town()->getMediator(kCompetition, false))
        show(details);
    else
        open(kCompetition);
    TMessage::getInstance()->sendMsg(kCompetitionShown);
}

void MainCityUIController::onWorldMapClick(TEvent*) {
    tap();
    // A map that is still registered is just shown again; kWorldMapShown is sent only after a new
    // one was opened.
    if (CMediator* map = town()->getMediator(kWorldMap, false)) {
        show(map);
        return;
    }
    open(kWorldMap);
    TMessage::getInstance()->sendMsg(kWorldMapShown);
}

void MainCityUIController::onSecrectaryClick(TEvent* event) {
    // Built at the first click and kept for later ones, so it goes on using the target of that
    // moment.
    if (!m_questTracker)
        m_questTracker = std::make_unique<MainCityQuestTracker>(static_cast<cocos2d::Node*>(getTarget()), [this] { guideCleanUp(); });
    m_questTracker->onSecrectaryClick(event);
}

// Uses the same id as nextOpenFunction. Id 0 and ids without a button row find no row, and the
// click ends there.
void MainCityUIController::onNextOpenBtnClick(TEvent*) {
    const int id = NewBieManager::getInstance()->getNextOpenFunc();
    const buttonInfo* row = getButtonInfo(id);
    if (row == nullptr) return;
    CMediator* tip = town()->getMediator(kUnlockTip, true);
    if (tip == nullptr) return;
    // The target is set on each click, while open() would keep one that is already there.
    tip->registerTarget(getTarget());
    if (auto* t = dynamic_cast<UnlockFunctionTipsMediator*>(tip)) t->setUiFunction(id, row->icon);
}

void MainCityUIController::onGetCoinClick(TEvent*) { tap(); }

void MainCityUIController::onHideBtn(TEvent*) {
    tap();
    // The flag is not changed here but in playMenu, when the queued entry runs.
    if (m_menuOpen)
        HideBtn();
    else
        ShowBtn();
}

// Handed to the notice window by showLockedNotice. Looks the window up without creating it, so a
// cancel after it has gone does nothing.
void MainCityUIController::onCancelClick(TEvent*) {
    if (auto* tips = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kTips, false))) tips->setVisible(false);
}

void MainCityUIController::showLockedNotice(int textId) {
    auto* tips = dynamic_cast<CommonTipsWindowMediator*>(open(kTips));
    if (tips == nullptr) return;
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    // An unknown text id gives an empty string, and the window is bound all the same.
    const std::string text = row != nullptr ? fieldText(row->text) : std::string();
    TEventHandle<MainCityUIController> cancel(this, &MainCityUIController::onCancelClick);
    tips->bindData2(text.c_str(), &cancel);
}

// Only queues the change, so that the menu does not play across a running unlock animation.
// StartShowBtn sets the flag and starts the timeline once the entry gets its turn.
void MainCityUIController::ShowBtn() {
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "ShowBtn", __LINE__);
    MainCityAniManager::getInstance()->addMainCityAni(&StartShowBtn, reinterpret_cast<uintptr_t>(this), kMenuKind,
                                                      nullptr, 0, kMenuPriority, true);
}

void MainCityUIController::HideBtn() {
    GameDebugger::sendLog(kTag, 0, "%s %d: addMainCityAni", "HideBtn", __LINE__);
    MainCityAniManager::getInstance()->addMainCityAni(&StartHideBtn, reinterpret_cast<uintptr_t>(this), kMenuKind,
                                                      nullptr, 0, kMenuPriority, true);
}

void MainCityUIController::onTouchDown(TEvent* event) {
    // The raw event is passed on before the location is read, so listeners hear of the touch even
    // when it yields no location and the panel is skipped.
    TMessage::getInstance()->sendMsg(kTouchDown, dataOf(event));
    cocos2d::Vec2 at;
    if (!firstTouchLocation(event, at)) return;
    MainCityUIMediator* city = getCity();
    if (city != nullptr && city->getPanel() != nullptr) city->getPanel()->onTouchDown(at);
}

void MainCityUIController::onTouchMove(TEvent* event) { TMessage::getInstance()->sendMsg(kTouchMove, dataOf(event)); }

void MainCityUIController::onTouchEnd(TEvent* event) {
    // Sent first for the same reason as in onTouchDown: a release without a location still reaches
    // the listeners.
    TMessage::getInstance()->sendMsg(kTouchEnd, dataOf(event));
    cocos2d::Vec2 at;
    if (!firstTouchLocation(event, at)) return;
    MainCityUIMediator* city = getCity();
    if (city != nullptr && city->getPanel() != nullptr) city->getPanel()->onTouchEnd(at);
}

void MainCityUIController::onFinishEntityMove(TEvent* event) {
    if (m_autoWalk == nullptr || event == nullptr) return;
    EntityManager* entities = IBattleInterface::entityManager;
    Entity* own = entities != nullptr ? entities->getPlayer() : nullptr;
    // Other entities report the end of their walk as well, and only the player's own one ends the
    // automatic walk. Without the null test a missing player would match an event with null data.
    if (own != nullptr && event->data == own) m_autoWalk = nullptr;
}

void MainCityUIController::onLevelupEffect(TEvent*) {
    open(kLevelupScreen);
    // The experience bar is redrawn after the level-up screen has been opened.
    if (MainCityUIMediator* city = getCity()) city->UpDateTheExpWidth();
}

void MainCityUIController::onMySelfAttr(TEvent*) {
    if (MainCityUIMediator* city = getCity()) {
        city->resetMyselInfo();
        city->UpDateTheExpWidth();
    }
}

void MainCityUIController::onShow(TEvent*) {}

void MainCityUIController::onBackToView(TEvent*) {
    if (GUILayer* main = mainLayer()) main->setVisible(true);
    // Coming back to the town ends the failed-raid state, as showing the interface or loading it
    // does.
    if (me()->isRaidFail()) me()->setRaidFail(false);
}

void MainCityUIController::onStopCurNewbie(TEvent*) {
    if (MainCityUIMediator* city = getCity()) city->guides().forget();
}

void MainCityUIController::onNeedUpdataTheVipTip(TEvent*) {
    MainCityUIMediator* city = getCity();
    if (city != nullptr && city->getPanel() != nullptr) city->getPanel()->checkIsNeedShowVipTips2();
}

void MainCityUIController::onNeedCheckTheSuggest(TEvent*) {
    MainCityUIMediator* city = getCity();
    if (city != nullptr && city->getPanel() != nullptr) city->getPanel()->prompts().checkIsNeedShowSuggestTip();
}

void MainCityUIController::onCompetitionFightCapNotify(TEvent*) { openAndShow(kCompetitionNotice); }

void MainCityUIController::onCompetitionFightCap(TEvent*) {
    MainCityUIMediator* city = getCity();
    cocos2d::Node* button = city != nullptr ? city->node(kCompetitionButton) : nullptr;
    if (button == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s: no node %s", kFile, kCompetitionButton);
    } else if (!button->isVisible()) {
        button->setVisible(true);
        TMessage::getInstance()->sendMsg(kCompetitionShown);
    }
    // From now on onCompetitionFightCapEffect runs each frame until it pauses itself.
    if (m_competitionCall != nullptr) m_competitionCall->start();
}

// Running means that the effect is still awaited; the call is paused as soon as the wait is over.
bool MainCityUIController::isCompetitionEffectWaiting() const {
    return m_competitionCall != nullptr && !m_competitionCall->m_isPause;
}

// Called per frame. The early returns leave the call running, so it tries again until the
// competition is on, has a time stamp and is old enough.
void MainCityUIController::onCompetitionFightCapEffect(float) {
    PlayerMyself* player = me();
    const uint64_t stamp = player->m_fightInfo.fight_ts();
    if (!player->m_competitionOn || stamp == 0) return;
    // The time must be past the limit: at exactly stamp + kCompetitionEffectAfter it still waits.
    if (ServerTimeManager::getInstance()->getNowTimeSec() <= stamp + kCompetitionEffectAfter) return;
    MainCityUIMediator* city = getCity();
    cocos2d::Node* button = city != nullptr ? city->node(kCompetitionButton) : nullptr;
    if (button != nullptr) {
        // Removing both rings by tag first means a second run replaces them and does not stack new
        // ones on top.
        button->removeChildByTag(kCompetitionEffectFirst);
        button->removeChildByTag(kCompetitionEffectSecond);
        const struct {
            int tag;
            float scaleX, scaleY, turnSeconds;
        } rings[] = {{kCompetitionEffectFirst, 0.5f, 0.5f, 4.0f}, {kCompetitionEffectSecond, -0.4f, 0.45f, 6.0f}};
        const cocos2d::Size size = button->getContentSize();
        // Full turns in 4 and 6 seconds make 90 and 60 degrees per second, and the negative x
        // scale mirrors the second ring. A missing frame ends the loop, since both rings use the
        // same one.
        for (const auto& r : rings) {
            cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(kCompetitionEffectFrame);
            if (frame == nullptr) {
                GameDebugger::sendLog(kTag, 0, "%s: no frame %s", kFile, kCompetitionEffectFrame);
                break;
            }
            cocos2d::Sprite* ring = cocos2d::Sprite::createWithSpriteFrame(frame);
            ring->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
            ring->setAnchorPoint(button->getAnchorPoint());
            ring->setScaleX(r.scaleX);
            ring->setScaleY(r.scaleY);
            ring->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(r.turnSeconds, 360.0f)));
            // The negative z order draws the ring behind the button itself.
            button->addChild(ring, -1, r.tag);
        }
    }
    // Reached without a button too, so a layout that lacks it does not keep the call running.
    if (m_competitionCall != nullptr) m_competitionCall->pause();
}

// The cast is unchecked: this handler may be bound only to a message whose data is a
// NoticeTextNotify, which is why it stands in the wire table alone.
void MainCityUIController::onShowTextNotify(TEvent* event) {
    MainCityUIMediator* city = getCity();
    if (city != nullptr && event != nullptr && event->data != nullptr)
        city->ShowScrollAd(static_cast<NoticeTextNotify*>(event->data));
}

// The end of the menu's timeline lets the queue start its next entry; onNewFuncAniFinished does
// the same for the main layer.
void MainCityUIController::onShowButtonAniFinished(TEvent*) { MainCityAniManager::getInstance()->runNextMainCityAni(); }

void MainCityUIController::onNewFuncAniFinished(TEvent*) { MainCityAniManager::getInstance()->runNextMainCityAni(); }

// m_buttons exists from inited until the destructor. A message or call outside that span is
// ignored here and in the two methods below.
void MainCityUIController::CheckIsHaveTOPup(TEvent* event) {
    if (m_buttons) m_buttons->CheckIsHaveTOPup(event);
}

void MainCityUIController::addClickButton(int id) {
    if (m_buttons) m_buttons->addClickButton(id);
}

void MainCityUIController::nextOpenFunction() {
    if (m_buttons) m_buttons->nextOpenFunction();
}

// The namespace qualifier is needed here and in the five lines below: without it the method would
// call itself without end.
void MainCityUIController::addNewFunc(int id) { fightNS::addNewFunc(id); }
void MainCityUIController::addNewSkill(int skillId) { fightNS::addNewSkill(skillId); }
void MainCityUIController::addNewGiftFunc(int id) { fightNS::addNewGiftFunc(id); }
void MainCityUIController::addBossFunc(int id) { fightNS::addBossFunc(id); }
void MainCityUIController::addNewArena(int id) { fightNS::addNewArena(id); }
void MainCityUIController::addNewActivityFunc(int activityId) { fightNS::addNewActivityFunc(activityId); }

// ---------------------------------------------------------------------------------------------
// Mediator

MainCityUIMediator::MainCityUIMediator() {
    cacheMoney();
    // The notice button keeps its opening icon for the first days after the server opened.
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kNoticeDaysConstant);
    // The fraction is cut off, so 7.9 counts as 7 days. A missing row gives 0 days.
    const unsigned days = row != nullptr ? static_cast<unsigned>(static_cast<int>(row->floatValue(2))) : 0u;
    // Whole days since the epoch, counted from midnight UTC and not from the hour of opening: a
    // server opened at 23:00 UTC enters its second day an hour later.
    const unsigned today = static_cast<unsigned>(ServerTimeManager::getInstance()->getNowTimeSec() / 86400);
    const unsigned openDay = static_cast<unsigned>(ServerTool::getInstance()->m_serverOpenTime) / 86400u;
    // With opening day 100 and 7 days, days up to 106 give "Notice.png" and day 107 gives
    // "Notice1.png". The shared row is changed, so buttons placed after this take the new icon.
    if (buttonInfo* notice = getButtonInfo(kNoticeFunction)) notice->icon = today < days + openDay ? "Notice.png" : "Notice1.png";
}

// Climbs from the node through its parents until it meets the view or the middle node. A null node
// or a missing view gives false.
bool MainCityUIMediator::hangsOnView(cocos2d::Node* node) const {
    for (; node != nullptr && m_view != nullptr; node = node->getParent()) {
        if (node == m_view || node == m_midNode) return true;
    }
    return false;
}

MainCityUIMediator::~MainCityUIMediator() {
    // The guild screens' host is this interface's target (or its menus'): it goes with it.
    GangManager::getInstance()->setLayerParent(nullptr);
    // The controller unbinds from the layouts while they still stand.
    deleteTriad();
    // Screens hung on our own nodes (the character dialogue on the middle node, the prompts on
    // theirs) go first: their views would otherwise be cleared under a parent already freed.
    for (unsigned id : {kDialogue, MainCityPrompts::kVipRecommend, MainCityPrompts::kEquipRecommend, MainCityPrompts::kChat}) {
        // Passing false looks the screen up without creating one. One whose target lies elsewhere
        // is left alone, as its parent outlives this object.
        CMediator* screen = town()->getMediator(id, false);
        if (screen != nullptr && hangsOnView(static_cast<cocos2d::Node*>(screen->getTarget()))) town()->releaseMediator(id);
    }
    // The panel was built on the main layer, so it goes before the layouts are purged further
    // down.
    m_panel.reset();
    m_scrollAd.reset();  // its timers live on the main layer
    delete m_stick;
    m_stick = nullptr;
    if (m_view != nullptr) m_view->unscheduleUpdate();
    if (m_adNode != nullptr) m_adNode->purge();
    if (m_btnCCB != nullptr) m_btnCCB->purge();
    if (m_fightCCB != nullptr) m_fightCCB->purge();
}

void MainCityUIMediator::cacheMoney() {
    PlayerMyself* player = me();
    m_gold = player->getGold();
    m_diamonds = player->getDiamond();
    m_redPointsCache = player->getRedJiFen();
}

cocos2d::Node* MainCityUIMediator::node(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

// Like node(), but a missing name is logged. inited calls it for several nodes without using the
// result, just to have their absence in the log.
cocos2d::Node* MainCityUIMediator::find(const char* name) const {
    cocos2d::Node* n = node(name);
    if (n == nullptr) GameDebugger::sendLog(kTag, 0, "%s: no node %s", kFile, name);
    return n;
}

// Builds the view and then the helpers that draw on it; the refreshing calls further down rely on
// those helpers and quietly do nothing if they come too early.
void MainCityUIMediator::inited() {
    GameDebugger::sendLog(kTag, 0, "inited");
    // On a second run the old view and its helpers are dropped before new ones are made.
    if (m_view != nullptr) {
        m_view->purge();
        m_view = nullptr;
    }
    delete m_stick;
    m_stick = nullptr;
    m_panel.reset();
    m_scrollAd.reset();
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "MainCity", getParentNode(), size);
    m_view->setContentSize(size);
    GameServerData::getInstance()->getLevelGiftItemNumManage()->iniData();

    m_btnCCB = dynamic_cast<GUINode*>(find("m_BtnCCB"));
    // The menu node is filled with its own layout here, so that the controller finds the menu's
    // buttons when it places them.
    if (m_btnCCB != nullptr) MainCityButtons::loadMenu(m_view);
    find("vip_node");
    m_fightCCB = dynamic_cast<GUINode*>(find("m_fightCCB"));
    if (cocos2d::Node* chatBtn = find("chatBtn")) chatBtn->setVisible(false);
    m_midNode = find("midNode");
    if (m_midNode == nullptr) {
        // The character dialogue needs its parent: the middle of the screen.
        m_midNode = cocos2d::Node::create();
        // Half of the visible size: 960 by 640 gives 480, 320.
        m_midNode->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
        m_view->addChild(m_midNode);
    }
    for (const char* name : {"MysteriouNode", "levelRewardEnode", "levelRewardBg11", "available", "LevelGiftFontBgSp"})
        find(name);
    if (auto* levelNeeded = dynamic_cast<cocos2d::Label*>(find("levelReward2"))) {
        const std::string digits = cocos2d::FileUtils::getInstance()->fullPathForFilename(kDigits);
        levelNeeded->setCharMap(digits, kDigitWidth, kDigitHeight, '0');
    }
    m_chatNode = find("chatNode");
    if (m_chatNode != nullptr) {
        // The first child is hidden while the node itself is made visible. The emptiness test is
        // needed because front() is undefined on an empty list.
        if (!m_chatNode->getChildren().empty()) m_chatNode->getChildren().front()->setVisible(false);
        m_chatNode->setVisible(true);
    }
    for (const char* name : {"newFrame", "quan", "first_rechargenode", "levelReward3", "ad_container"}) find(name);
    m_adNode = dynamic_cast<GUINode*>(find("ad_node"));
    // A layout read into "ad_node" gives its members to the main layer, so "ad" may stand there.
    if (m_adNode != nullptr && m_adNode->getRegisterNodeByName("ad") == nullptr && node("ad") == nullptr)
        GameDebugger::sendLog(kTag, 0, "%s: scrollAdAniData.ad", kFile);
    m_scrollAd = std::make_unique<MainCityScrollAd>(m_view, getParentNode());

    // Without city roles there is nothing to steer, so no stick is made. m_stick then stays null,
    // which the deletes elsewhere allow.
    if (!GameServerData::getInstance()->hideCityRoles) {
        if (cocos2d::Node* stickNode = find("vsControler")) {
            m_stick = new VirtualControlMediator();
            m_stick->registerTarget(stickNode);
        }
    }
    // Both screens are created ahead of their first use so that their z order can be set once.
    // Their view getters belong to different classes, hence the three casts; a type that fits none
    // keeps its own order.
    for (unsigned id : {kStaminaBuy, kStaminaPotions}) {
        CMediator* screen = town()->getMediator(id, true);
        if (screen == nullptr) continue;
        screen->registerTarget(getTarget());
        cocos2d::Node* view = nullptr;
        if (auto* plain = dynamic_cast<PlainLayerMediator*>(screen)) view = plain->getView();
        if (auto* potions = dynamic_cast<StrengthPotionMediator*>(screen)) view = potions->getView();
        if (auto* purchase = dynamic_cast<StrengthRechargeMediator*>(screen)) view = purchase->getView();
        if (view != nullptr) view->setLocalZOrder(kStaminaScreensZ);
    }
    for (const char* name : {"equipRecommendNode", "current_phy", "expBlue", "current_exp"}) find(name);
    // Has to exist before the refreshing calls below: UpDateTheExpWidth and resetMyselInfo skip a
    // missing panel in silence, while the direct calls through m_panel would fail.
    m_panel = std::make_unique<MainCityPanel>(m_view, getParentNode());
    addSheetsAndLoadingFrame();

    for (const char* name : {"label1", "label2", "label3", "label4"})
        if (auto* label = dynamic_cast<cocos2d::Label*>(node(name))) label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    m_hongbao = find("hongbao");

    UpDateTheExpWidth();
    if (me()->isRaidFail()) me()->setRaidFail(false);
    m_taskFinish = TaskFinishAnimation::create();
    m_view->addChild(m_taskFinish);
    // Read again, since the values taken in the constructor may be out of date by now.
    cacheMoney();
    IconManager::getInstance()->addPlist();

    m_panel->checkIsNeedShowVipTips2();
    NewBieManager::getInstance()->initNextOpenFunc();
    NewBieManager::getInstance()->OnShowMainCity();
    resetMyselInfo();
    m_panel->prompts().checkIsNeedShowSuggestTip();
    // The old list is emptied before the new one is requested, so the answer does not mix with
    // entries from before.
    EmailDataCgiManage::getInstance()->clear();
    EmailDataCgiManage::getInstance()->requestEmailListCgi();
    GameServerData::getInstance()->getBagItems()->checkIdIsTempTitleAndDo(me()->getTitleId());

    // Both checks go through m_scrollAd, which was built further up; before that they would be
    // ignored.
    CheckBossAd();
    checkActivityAd();
    m_panel->prompts().checkIshowChatBtn();
    m_panel->prompts().isAutoShowTheTopUp();
    m_zuduiNode = find("zudui_node");
    m_diamondRain = dynamic_cast<GUINode*>(find("diamondRain"));
}

// Loads pictures into the shared frame cache, so later code can ask for them by name.
void MainCityUIMediator::addSheetsAndLoadingFrame() {
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    for (const char* sheet : {kVipSheet, kMonsterSheet}) frames->addSpriteFramesWithFile(sheet);
    cocos2d::Texture2D* loading = cocos2d::Director::getInstance()->getTextureCache()->addImage(kLoadingPicture);
    if (loading == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s: no picture %s", kFile, kLoadingPicture);
        return;
    }
    // A single picture brings no sheet data, so its frame is cut by hand, 18 by 15 from the
    // corner, and registered under a name like the frames of a sheet.
    frames->addSpriteFrame(cocos2d::SpriteFrame::createWithTexture(loading, kLoadingRect), kLoadingFrame);
}

// The banner exists only after inited. This and the four forwarders below ignore calls made before
// that.
void MainCityUIMediator::ShowScrollAd(NoticeTextNotify* notify) {
    if (m_scrollAd) m_scrollAd->ShowScrollAd(notify);
}

void MainCityUIMediator::CheckBossAd() {
    if (m_scrollAd) m_scrollAd->CheckBossAd();
}

void MainCityUIMediator::checkActivityAd() {
    if (m_scrollAd) m_scrollAd->checkActivityAd();
}

void MainCityUIMediator::worldBossAdNotify(int seconds, int bossType, const std::string& name, unsigned int bossId) {
    if (m_scrollAd) m_scrollAd->worldBossAdNotify(seconds, bossType, name, bossId);
}

void MainCityUIMediator::onEnterFrame(float dt) {
    if (m_scrollAd) m_scrollAd->onEnterFrame(dt);
}

// The stick goes before the base class clears up. The pointer is set to null because the
// destructor deletes it again, and deleting null does nothing.
void MainCityUIMediator::dispose() {
    delete m_stick;
    m_stick = nullptr;
    CMediator::dispose();
}

// Needs a view that is attached and has its own flag on. A hidden parent further up is not
// noticed.
bool MainCityUIMediator::isVisiable() { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

void MainCityUIMediator::resetMyselInfo() {
    if (m_panel) m_panel->resetMyselInfo();
}

void MainCityUIMediator::UpDateTheExpWidth() {
    if (m_panel) m_panel->UpDateTheExpWidth();
}

// Shows the raid map again if it is registered and otherwise creates it, after switching commands
// on.
void MainCityUIMediator::showRaidMapUI() {
    CommandManager::getInstance()->setEnable(true);
    if (auto* raid = dynamic_cast<RaidMediator*>(town()->getMediator(kRaid, false))) {
        // Tested before the view is made visible in the next line; the other way round it would
        // never find the view hidden and the message would not be sent.
        if (raid->getView() != nullptr && !raid->getView()->isVisible()) TMessage::getInstance()->sendMsg(kRaidShown);
        if (raid->getView() != nullptr) raid->getView()->setVisible(true);
        return;
    }
    if (CMediator* raid = town()->getMediator(kRaid, true)) raid->registerTarget(getTarget());
    TMessage::getInstance()->sendMsg(kRaidShown);
}

void MainCityUIMediator::setVisible(bool visible) {
    if (m_view != nullptr) {
        // Touches are switched together with visibility, so a hidden interface does not take the
        // touches meant for the screen above it.
        m_view->setTouchEnabled(visible);
        m_view->setVisible(visible);
    }
    CommandManager::getInstance()->inputDirCommand(8);
    // The command above goes out for hiding as well as showing; the refreshing below is for
    // showing only.
    if (!visible) return;
    UpDateTheExpWidth();
    NewBieManager::getInstance()->OnShowMainCity();
    if (me()->isRaidFail()) me()->setRaidFail(false);
}

// flags[i] belongs to kPresetNodes[i], so both arrays need the same order and nine entries. A
// missing node is logged and the rest are still set.
void MainCityUIMediator::applyPreset(const char flags[9]) {
    for (int i = 0; i < 9; ++i)
        if (cocos2d::Node* n = find(kPresetNodes[i])) n->setVisible(flags[i] != 0);
}

void MainCityUIMediator::SetNewFuncAniNodeStateForNormal() { applyPreset(kNormal); }
void MainCityUIMediator::SetNewSkillAniNodeState() { applyPreset(kSkill_); }
void MainCityUIMediator::SetNewFuncAniNodeStateForLevelReward1() { applyPreset(kLevelReward1); }
void MainCityUIMediator::SetNewFuncAniNodeStateForUp1() { applyPreset(kUp1); }
void MainCityUIMediator::SetNewFuncAniNodeStateForUp2() { applyPreset(kUp2); }
void MainCityUIMediator::SetNewFuncAniNodeStateForUp3() { applyPreset(kUp3); }

}  // namespace fightNS
