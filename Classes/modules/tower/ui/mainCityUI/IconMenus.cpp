/*
 * Runs two icon menus of the town, which share a base mediator and controller and differ in
 * layout, buttons, red dots and what a click does. The base mediator loads, shows and hides the
 * layout and frames buttons for the guide; the base controller wires the click table supplied by
 * each subclass, closes the menu on a touch far from its background and redraws the dots on
 * notice. Buttons must be settled before dots, because a dot is lit only beside a shown button.
 * Closing hides the view without releasing the mediator, so the models keep hearing server answers
 * and messages while the menu is out of sight.
 */
#include "modules/tower/ui/mainCityUI/IconMenus.h"

#include <cmath>

#include "GetDailyRewardAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/Achievement/AchievementUIMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

namespace fightNS {
namespace {

constexpr int kStopGuide = 369;
constexpr int kRefreshRedPoints = 908, kRefreshRedPointsToo = 910;
constexpr float kCloseDistance = 150;
// The last type asked about, itself included, so the loops that use it make 33 passes.
constexpr int kLastRedPointType = 32;

// Makes the town screen, binds it to `parent` and shows its view.
CMediator* openTownScreen(unsigned int id, void* parent) {
    CMediator* screen = town()->getMediator(id, true);
    if (screen == nullptr) return nullptr;
    screen->registerTarget(parent);
    // Only screens built on PlainLayerMediator are made visible here. Others come back bound to
    // the parent but not shown by this helper.
    if (auto* plain = dynamic_cast<PlainLayerMediator*>(screen); plain != nullptr && plain->getView() != nullptr)
        plain->getView()->setVisible(true);
    return screen;
}

}  // namespace

// ---- the common menu ----

IconMenuMediator::~IconMenuMediator() {
    if (m_listening) {
        // The handle registered in inited was a local there, so a fresh one naming the same object
        // and method is used to remove it.
        TEventHandle<IconMenuMediator> stop(this, &IconMenuMediator::onStopCurNewbie);
        TMessage::getInstance()->removeMsg(kStopGuide, stop);
    }
}

// Can run more than once: the old view is purged before the layout is loaded again, and the flag
// keeps the guide message from being registered twice.
void IconMenuMediator::inited() {
    if (m_view != nullptr) m_view->purge();
    loadLayout(m_layout, "HideMenu");
    if (!m_listening) {
        m_listening = true;
        TEventHandle<IconMenuMediator> stop(this, &IconMenuMediator::onStopCurNewbie);
        TMessage::getInstance()->listenMsg(kStopGuide, stop);
    }
}

void IconMenuMediator::setVisible(bool visible) {
    if (m_view != nullptr) {
        m_view->setVisible(visible);
        // Touch follows visibility, so a hidden menu does not go on judging touches and closing
        // itself.
        m_view->setTouchEnabled(visible);
        if (visible) {
            // Must come before the refresh message below, whose handler reads the visibility set
            // here to decide which dots may show.
            initButton();
            m_view->playAnimation("main Timeline");
        }
    }
    // Sent on hiding too, and even without a view. The menu's own controller listens to it and
    // answers with refreshRedPoints.
    TMessage::getInstance()->sendMsg(kRefreshRedPoints, nullptr);
}

// Reads the node's own flag, not that of its parents. A button therefore still counts as shown
// while the whole menu is hidden, which lets the dots be kept up to date in that time.
bool IconMenuMediator::isShown(const char* name) const {
    cocos2d::Node* n = node(name);
    return n != nullptr && n->isVisible();
}

void IconMenuMediator::show(const char* name, bool shown) const {
    if (cocos2d::Node* n = node(name)) n->setVisible(shown);
}

cocos2d::Rect IconMenuMediator::worldRectOf(const char* name) const {
    cocos2d::Node* n = node(name);
    // A missing or detached node gives an empty rect, so callers always get a value they can pass
    // on.
    if (n == nullptr || n->getParent() == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 origin = worldPositionOf(n);
    return cocos2d::Rect(origin.x, origin.y, n->getContentSize().width, n->getContentSize().height);
}

// Only the vertical distance counts, and the limit itself is already far: with the background at y
// 300, a touch at y 450 is far and one at y 449 is not, wherever they lie sideways. Without a
// background the answer is false, so the menu stays open.
bool IconMenuMediator::isFarFromBackground(const cocos2d::Vec2& location) const {
    cocos2d::Node* bg = node("bg");
    if (bg == nullptr || bg->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(bg);
    return std::fabs(location.y - at.y) >= kCloseDistance;
}

// Returns 1 when there is no step to frame or the frame was made, and 0 when framing failed.
int IconMenuMediator::guideButton(GuiPareStruct* step, const char* button) {
    if (step == nullptr) return 1;
    return m_guides.frame(step, worldRectOf(button)) ? 1 : 0;
}

void IconMenuMediator::clearGuideLayerrAndSendMsg() {
    // Without a guide on screen nothing is sent, so close can call this every time without
    // reporting a guide step as finished.
    if (m_guides.layer == nullptr && m_guides.rectLayer == nullptr) return;
    if (m_guides.layer != nullptr) m_guides.layer->removeFromParentAndCleanup(true);
    if (m_guides.rectLayer != nullptr) m_guides.rectLayer->removeFromParentAndCleanup(true);
    // The layers are taken off their parents while the pointers are still held. Forgetting them
    // first would leave them on screen with nothing left to remove them by.
    m_guides.forget();
    g_sendTheGuideFinishMsg(nullptr, nullptr);
}

IconMenuController::~IconMenuController() {
    TEventHandle<IconMenuController> refresh(this, &IconMenuController::onRedPointNotify);
    TMessage::getInstance()->removeMsg(kRefreshRedPoints, refresh);
    TMessage::getInstance()->removeMsg(kRefreshRedPointsToo, refresh);
}

void IconMenuController::inited() {
    GUILayer* view = menu()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
        // The table comes from the subclass through a virtual call. That works here but would not
        // in the base constructor, where the subclass part does not exist yet.
        for (const Selector& s : selectors()) {
            TEventHandle<IconMenuController> click(this, s.handler);
            view->getDispatcher()->addEventListener(s.name, click);
        }
        TEventHandle<IconMenuController> down(this, &IconMenuController::onTouchDown);
        view->getDispatcher()->addEventListener(kGUITouchBegan, down);
    }
    // Registered outside the view check, so the dots' messages are heard even when the layout gave
    // no view. One handle serves both messages.
    TEventHandle<IconMenuController> refresh(this, &IconMenuController::onRedPointNotify);
    TMessage::getInstance()->listenMsg(kRefreshRedPoints, refresh);
    TMessage::getInstance()->listenMsg(kRefreshRedPointsToo, refresh);
}

// The guide goes first, then the view is hidden. The mediator stays alive, so a handler may still
// use menu() after closing.
void IconMenuController::close() {
    menu()->clearGuideLayerrAndSendMsg();
    menu()->setVisible(false);
}

void IconMenuController::onTouchDown(TEvent* event) {
    m_judgingTouch = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // The flag is up only while the distance is being judged. It is down again before close runs
    // and on the early return for an event without a touch.
    m_judgingTouch = true;
    const bool far = menu()->isFarFromBackground(touch->getLocation());
    m_judgingTouch = false;
    if (far) close();
}

void IconMenuController::onRedPointNotify(TEvent*) { menu()->refreshRedPoints(); }

// ---- town screen 68 ----

namespace {
constexpr int kOnlineUi = 24, kSignInUi = 18, kAchievementUi = 25;
constexpr uint32_t kOnlineRewards = 7;
constexpr int kDailyRewardAnswer = 211;
constexpr unsigned int kSignInScreen = 50, kOnlineScreen = 52, kAchievementScreen = 55, kGiftCodeScreen = 154;
constexpr int kSignInOpened = 336, kOnlineOpened = 337;

// Turns a subclass handler into the base handler type so that one table type fits both menus. The
// result may only be called on an object that really is a C, which holds as each controller lists
// its own methods.
template <class C>
IconMenuController::Handler as(void (C::*handler)(TEvent*)) {
    return static_cast<IconMenuController::Handler>(handler);
}
}  // namespace

HideMenuMediator::HideMenuMediator() : IconMenuMediator("ui/SignIn/Icon.ccbi") {}

void HideMenuMediator::initContorler() { m_controller = new HideMenuController(); }

void HideMenuMediator::initButton() {
    show("button311", me()->isUiShouldOpen(kOnlineUi));
    show("button312", me()->isUiShouldOpen(kSignInUi));
    show("button313", me()->isUiShouldOpen(kAchievementUi));
    // Unlike the other three buttons, this one depends on the server and not on the player: only
    // the lowest bit counts, so a code of 5 shows it and 4 hides it.
    show("button314", (ServerTool::getInstance()->m_serverFuncCode & 1) != 0);
}

// Clears every dot, then lights those whose type is set and whose button is shown. With types 1
// and 6 set and button313 hidden, only red2 appears. No type is tied to red4 here, so it stays
// off.
void HideMenuMediator::refreshRedPoints() {
    for (const char* red : {"red1", "red2", "red3", "red4"}) show(red, false);
    for (int type = 0; type <= kLastRedPointType; ++type) {
        if (!me()->checkRedPointType(type)) continue;
        if (type == 0 && isShown("button311")) show("red1", true);
        if (type == 1 && isShown("button312")) show("red2", true);
        if (type == 6 && isShown("button313")) show("red3", true);
    }
}

void HideMenuMediator::setButtonVisible(const GetDailyRewardAnswer& answer) {
    // The button goes once seven rewards have been received: an answer of 6 leaves it alone, 7
    // hides it. Its dot is hidden with it so that none is left standing alone.
    if (answer.onlinereceive() < kOnlineRewards) return;
    show("button311", false);
    show("red1", false);
}

int HideMenuMediator::guideClickAchieveBtn(GuiPareStruct* step) { return guideButton(step, "button313"); }

cocos2d::Rect HideMenuMediator::getAchieveBtnPosiont() const { return worldRectOf("button313"); }

void HideMenuController::initModle() { m_modle = new HideMenuModel(); }

// The strings are the event names raised by the view and need not match the methods:
// "onJihuoClick" runs onActivateClick.
std::vector<IconMenuController::Selector> HideMenuController::selectors() const {
    return {{"onOnlineClick", as(&HideMenuController::onOnlineClick)},
            {"onSignClick", as(&HideMenuController::onSignClick)},
            {"onChengClick", as(&HideMenuController::onChengClick)},
            {"onJihuoClick", as(&HideMenuController::onActivateClick)}};
}

void HideMenuController::onSignClick(TEvent* event) {
    openTownScreen(kSignInScreen, menu()->getTarget());
    // Sent after the screen is made, so that the screen exists by then. The click's data is handed
    // on, or null when there is no event.
    TMessage::getInstance()->sendMsg(kSignInOpened, event != nullptr ? event->data : nullptr);
    close();
}

void HideMenuController::onOnlineClick(TEvent* event) {
    // Only binds the screen to the menu's target; its view is not switched on here. The message
    // below goes out even if the screen could not be made.
    if (CMediator* online = town()->getMediator(kOnlineScreen, true)) online->registerTarget(menu()->getTarget());
    TMessage::getInstance()->sendMsg(kOnlineOpened, event != nullptr ? event->data : nullptr);
    close();
}

void HideMenuController::onActivateClick(TEvent*) {
    // Passing false means the city is not made just for its target. If it is absent, the menu's
    // own target serves instead.
    CMediator* city = town()->getMediator(0, false);
    openTownScreen(kGiftCodeScreen, city != nullptr ? city->getTarget() : menu()->getTarget());
    close();
}

void HideMenuController::onChengClick(TEvent*) {
    auto* achievements = dynamic_cast<AchievementUIMediator*>(town()->getMediator(kAchievementScreen, true));
    if (achievements != nullptr) {
        achievements->registerTarget(menu()->getTarget());
        achievements->setvisible(true);
    }
    // Only the guide is cleared. The menu stays open behind this screen, whereas the other three
    // clicks of this menu close it.
    menu()->clearGuideLayerrAndSendMsg();
}

HideMenuModel::~HideMenuModel() {
    // The flag is set in inited, so a model that never got that far has nothing to remove.
    if (!m_listening) return;
    TEventHandle<HideMenuModel> answer(this, &HideMenuModel::onDailyReward);
    ServerTool::getInstance()->removeMsg(kDailyRewardAnswer, answer);
}

void HideMenuModel::inited() {
    m_listening = true;
    TEventHandle<HideMenuModel> answer(this, &HideMenuModel::onDailyReward);
    ServerTool::getInstance()->listenMsg(kDailyRewardAnswer, answer);
}

void HideMenuModel::onDailyReward(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const GetDailyRewardAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A failed answer is reported and leaves the button as it was, since its count is not read.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* menu = dynamic_cast<HideMenuMediator*>(getMediator())) menu->setButtonVisible(*answer);
}

// ---- town screen 69 ----

namespace {
constexpr int kEscortUi = 35, kArenaUi = 13, kTrainingUi = 38, kHegemonyUi = 40, kDuelUi = 39;
constexpr int kArenaRedPoint = 2, kTrainingRedPoint = 27;
constexpr int kRaidCreated = 52, kRaidStart = 77, kRaidCreate = 51;
constexpr int kNewRecord = 1550, kCollectionDone = 1549;
constexpr unsigned int kCollectionScreen = 116, kArenaScreen = 56, kChallengeScreen = 206;
constexpr int kCollectionFetch = 1540, kArenaShow = 338;
constexpr int kClickSound = 25;
constexpr int kNoGuildNotice = 349, kNotYetNotice = 78;
}  // namespace

HideMenu2Mediator::HideMenu2Mediator() : IconMenuMediator("ui/MainInterface/JingJiIcon.ccbi") {}

void HideMenu2Mediator::initContorler() { m_controller = new HideMenu2Controller(); }

void HideMenu2Mediator::initButton() {
    show("button311", me()->isUiShouldOpen(kEscortUi));
    show("button312", me()->isUiShouldOpen(kArenaUi));
    show("button313", me()->isUiShouldOpen(kTrainingUi));
    show("button314", me()->isUiShouldOpen(kHegemonyUi));
    show("button315", me()->isUiShouldOpen(kDuelUi));
}

// Here red2 has two sources, the arena type and the arena record notice. Each can only light it
// after the common clearing, so neither undoes the other.
void HideMenu2Mediator::refreshRedPoints() {
    for (const char* red : {"red1", "red2", "red3"}) show(red, false);
    for (int type = 0; type <= kLastRedPointType; ++type) {
        if (!me()->checkRedPointType(type)) continue;
        if (type == kArenaRedPoint && isShown("button312")) show("red2", true);
        if (type == kTrainingRedPoint && isShown("button313")) show("red3", true);
    }
    if (me()->getArenaRecordNotify() && isShown("button312")) show("red2", true);
    // Must follow the clearing above, as this call alone decides red1 during a refresh.
    checkHijackedOrMCDone();
}

void HideMenu2Mediator::checkHijackedOrMCDone() {
    if (!isShown("button311")) return;
    GangManager* guild = GangManager::getInstance();
    // Sets the dot from both guild flags at once, so it can also turn it off. The model's handlers
    // further down only add to it.
    show("red1", guild->getHasNewRecord() || guild->getIsMCDone());
}

int HideMenu2Mediator::guideClickTrainBtn(GuiPareStruct* step) { return guideButton(step, "button313"); }

cocos2d::Rect HideMenu2Mediator::getTrainBtnPosiont() const { return worldRectOf("button313"); }

void HideMenu2Controller::initModle() { m_modle = new HideMenu2Model(); }

std::vector<IconMenuController::Selector> HideMenu2Controller::selectors() const {
    return {{"onYabiaoClick", as(&HideMenu2Controller::onYabiaoClick)},
            {"onLeitaiClick", as(&HideMenu2Controller::onLeitaiClick)},
            {"onLianClick", as(&HideMenu2Controller::onLianClick)},
            {"onZhengbaClick", as(&HideMenu2Controller::onZhengbaClick)},
            {"onPkClick", as(&HideMenu2Controller::onPkClick)},
            {"onQiecuoClick", as(&HideMenu2Controller::onQiecuoClick)}};
}

void HideMenu2Controller::onYabiaoClick(TEvent*) {
    GangManager* guild = GangManager::getInstance();
    // Without guild data the click asks the server for it, shows a notice and leaves the menu
    // open. The layer parent is set before the request goes out. A later tap passes once
    // getCurrentGang returns something.
    if (guild->getCurrentGang() == nullptr) {
        guild->setLayerParent(static_cast<cocos2d::Node*>(menu()->getTarget()));
        guild->sendGetCurrentGangInfo();
        CommonTipsManage::getInstance()->playAnimTipsText(kNoGuildNotice);
        return;
    }
    CMediator* screen = town()->getMediator(kCollectionScreen, true);
    if (screen != nullptr) {
        screen->registerTarget(menu()->getTarget());
        if (auto* collection = dynamic_cast<MCMainMediator*>(screen)) {
            // The list is reset before the screen is shown, so an older state of it is not seen
            // first.
            collection->resetListUI();
            collection->setVisible(true);
        }
    }
    TMessage::getInstance()->sendMsg(kCollectionFetch, nullptr);
    close();
}

void HideMenu2Controller::onLeitaiClick(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (CMediator* arena = town()->getMediator(kArenaScreen, true)) arena->registerTarget(menu()->getTarget());
    // Goes out after the arena screen has been made and bound, and also when making it failed.
    TMessage::getInstance()->sendMsg(kArenaShow, nullptr);
    close();
}

void HideMenu2Controller::onLianClick(TEvent*) {
    auto* model = dynamic_cast<HideMenu2Model*>(m_modle);
    if (model == nullptr) return;
    RaidCreateRequest request;
    request.set_raidid(kTrainingRaid);
    request.set_playerid(0);
    // If the request is not sent, the method stops here: the scene id keeps its value and the menu
    // stays open for another tap.
    if (!model->sendTraining(request)) return;
    me()->setSceneId(kTrainingRaid);
    close();
}

// Like the click below it, this only shows a notice and keeps the menu open.
void HideMenu2Controller::onZhengbaClick(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kNotYetNotice); }

void HideMenu2Controller::onPkClick(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kNotYetNotice); }

void HideMenu2Controller::onQiecuoClick(TEvent*) {
    // Passing true here allows the city to be made if it is absent, unlike onActivateClick. The
    // menu is not closed afterwards.
    CMediator* city = town()->getMediator(0, true);
    openTownScreen(kChallengeScreen, city != nullptr ? city->getTarget() : nullptr);
}

// Null when the mediator is missing or of another type; the two message handlers below test for
// that before touching a dot.
HideMenu2Mediator* HideMenu2Model::menu() const { return dynamic_cast<HideMenu2Mediator*>(getMediator()); }

HideMenu2Model::~HideMenu2Model() {
    if (!m_listening) return;
    TEventHandle<HideMenu2Model> created(this, &HideMenu2Model::onRaidCreated), start(this, &HideMenu2Model::onRaidStart);
    // The first two handlers sit with the server tool and the last two with the local message hub.
    // Each must be removed where inited registered it, or the hub would keep a handler to a
    // destroyed model.
    ServerTool::getInstance()->removeMsg(kRaidCreated, created);
    ServerTool::getInstance()->removeMsg(kRaidStart, start);
    TEventHandle<HideMenu2Model> record(this, &HideMenu2Model::onNewRecord), done(this, &HideMenu2Model::onCollectionDone);
    TMessage::getInstance()->removeMsg(kNewRecord, record);
    TMessage::getInstance()->removeMsg(kCollectionDone, done);
}

void HideMenu2Model::inited() {
    m_listening = true;
    TEventHandle<HideMenu2Model> created(this, &HideMenu2Model::onRaidCreated), start(this, &HideMenu2Model::onRaidStart);
    ServerTool::getInstance()->listenMsg(kRaidCreated, created);
    ServerTool::getInstance()->listenMsg(kRaidStart, start);
    TEventHandle<HideMenu2Model> record(this, &HideMenu2Model::onNewRecord), done(this, &HideMenu2Model::onCollectionDone);
    TMessage::getInstance()->listenMsg(kNewRecord, record);
    TMessage::getInstance()->listenMsg(kCollectionDone, done);
}

// The returned bool matters: onLianClick sets the scene and closes the menu only when it is true.
bool HideMenu2Model::sendTraining(RaidCreateRequest& request) { return m_trainingOut.send(kRaidCreate, request); }

// Last step of the training path: onLianClick sends the create request and sets the scene id, and
// this notice then moves the game to the battle scene.
void HideMenu2Model::onRaidStart(TEvent* event) {
    // The menu stays alive hidden; another screen's raid (a pet boss's) is that screen's to start.
    const auto* start = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (start == nullptr || start->raid_id() != static_cast<uint32_t>(HideMenu2Controller::kTrainingRaid)) return;
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

// Can light the dot but not put it out. If it is already lit for a finished collection and there
// is no new record, it stays lit; a full refresh works it out anew.
void HideMenu2Model::onNewRecord(TEvent*) {
    HideMenu2Mediator* m = menu();
    if (m == nullptr || !m->isShown("button311")) return;
    m->show("red1", m->isShown("red1") || GangManager::getInstance()->getHasNewRecord());
}

// The counterpart for a finished collection: a dot lit earlier for a new record is kept in the
// same way.
void HideMenu2Model::onCollectionDone(TEvent*) {
    HideMenu2Mediator* m = menu();
    if (m == nullptr || !m->isShown("button311")) return;
    m->show("red1", m->isShown("red1") || GangManager::getInstance()->getIsMCDone());
}

}  // namespace fightNS
