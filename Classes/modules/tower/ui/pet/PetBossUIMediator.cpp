/*
 * Runs the pet boss screen: showing it asks the server for the boss list, and initData writes the
 * stored list into the boss nodes and starts the clocks. From then on playTimeCount runs with the
 * frame time, counting the escapes, the action value recovery and the next refresh. Touches either
 * select a living boss or claim the reward of a killed one, and the selected ids are what the
 * battle preparation receives. Purchases and claims go out through the model's locks, which the
 * model releases on the answer before asking for the list again.
 */
#include "modules/tower/ui/pet/PetBossUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "PetDealerGetRewardRequest.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/GameDebugger.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetBattleReadyUIMediator.h"
#include "modules/tower/ui/pet/PetBossNode.h"
#include "modules/tower/ui/pet/PetBossPurchase.h"
#include "modules/tower/ui/pet/PetTabs.h"

namespace fightNS {
namespace {

constexpr int kBossList = 731, kKillReward = 742;
constexpr int kAttrsChanged = 900, kListChanged = 379, kPetRedPoints = 912;
constexpr int kTabSound = 22, kCloseSound = 7;
constexpr int kHelpTopic = 17;
constexpr int kBuyText = 694, kCallText = 695, kNoBossText = 696;
constexpr int kRefreshRow = 60, kRecoverRow = 61;
constexpr int kActionTips = 18, kCallTips = 19;
constexpr unsigned kMainScreen = 198, kFameAward = 200, kFameRank = 201, kFollow = 204;

PetManage* pets() { return GameServerData::getInstance()->getPetManage(); }

// Minutes are not wrapped into hours: 125 seconds give 02:05 and 3725 give 62:05.
std::string convertTimeFormat(int seconds) {
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d", seconds / 60, seconds % 60);
    return out;
}

// A missing row yields 0 instead of failing, so the intervals and the maximum read through it can
// be 0.
float formulaFloat(int row, int k) {
    const tagFormulaConstantSet* r = GameConfigData::getInstance()->m_FormulaConstant.getDataById(row);
    return r != nullptr ? r->floatValue(k) : 0.0f;
}

// The format must take exactly two ints, as nothing checks it against the arguments here.
std::string counted(const char* format, int a, int b) {
    char out[64];
    std::snprintf(out, sizeof out, format, a, b);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- controller

PetBossUIController::~PetBossUIController() {
    // Set by inited, so a controller destroyed before that removes nothing it never registered.
    if (m_listening) {
        TMessage::getInstance()->removeMsg(kListChanged, m_list);
        TMessage::getInstance()->removeMsg(kPetRedPoints, m_redPoints);
        TMessage::getInstance()->removeMsg(kAttrsChanged, m_attrs);
    }
    // The callback captures this; releasing the call here keeps it from outliving the controller.
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
}

void PetBossUIController::initModle() { m_modle = new PetBossUIModel(); }

// The cast is unchecked and relies on this controller being made by PetBossUIMediator, as
// initContorler does.
PetBossUIMediator* PetBossUIController::screen() const { return static_cast<PetBossUIMediator*>(m_mediator); }

void PetBossUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = PetBossUIController;
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    m_events.on(view, "onQuesClick", this, &C::onHelpClick);
    m_events.on(view, "onPlus01Click", this, &C::onPlus01Click);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    m_events.on(view, "onList1", this, &C::onList1);
    m_events.on(view, "onList2", this, &C::onList2);
    m_events.on(view, "onList3", this, &C::onList3);
    m_events.on(view, "onList4", this, &C::onList4);
    m_events.on(view, "onList5", this, &C::onList5);
    m_events.on(view, "onMyClick", this, &C::onCallBoss);
    m_events.on(view, "onGetClick", this, &C::onChallengeBoss);
    m_events.on(view, "onPlus02Click", this, &C::onPlus02Click);
    TMessage::getInstance()->listenMsg(kAttrsChanged, m_attrs);
    TMessage::getInstance()->listenMsg(kListChanged, m_list);
    TMessage::getInstance()->listenMsg(kPetRedPoints, m_redPoints);
    m_listening = true;
    // Both are called once by hand with a null event to fill the screen now; afterwards they serve
    // as handlers, so neither may read its event.
    onRefreshAttr(nullptr);
    enablePetRedPoint(nullptr);
    // In the recovery row, value 2 is the seconds per point of action value and value 3 the
    // maximum that recovery fills up to.
    m_recoverInterval = formulaFloat(kRecoverRow, 2);
    m_maxAction = static_cast<int>(formulaFloat(kRecoverRow, 3));
    m_refreshInterval = formulaFloat(kRefreshRow, 2);
    m_maxBuy = 0;
    if (const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel())))
        m_maxBuy = vip->petActionBuyTimes;
    // Only created here; initData starts it, so no clock runs before the first list has been
    // written.
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playTimeCount(dt); };
}

void PetBossUIController::writeAction() {
    screen()->setText("phy", counted("%d / %d", m_curAction, m_maxAction).c_str());
}

void PetBossUIController::initData(TEvent*) {
    PetBossUIMediator* s = screen();
    // All nodes are cleared first, so slots beyond the new list, and bosses whose rows are
    // missing, stay hidden instead of showing an earlier boss.
    for (int i = 0; i < kBossCount; ++i) s->bossNode(i)->clear();
    const std::vector<PetBossData>& bosses = pets()->getBosses();
    const int shown = std::min(static_cast<int>(bosses.size()), kBossCount);
    if (static_cast<int>(bosses.size()) > kBossCount)
        GameDebugger::sendLog("PetBoss", 0, "initData: %zu bosses listed, %d shown", bosses.size(), kBossCount);
    for (int i = 0; i < shown; ++i) s->bossNode(i)->bindData(bosses[static_cast<size_t>(i)]);
    char text[16];
    s->setText("goldNum", std::to_string(me()->getFameNum()).c_str());
    // The server's figure replaces the local one, which playTimeCount may have raised since the
    // last list.
    m_curAction = pets()->m_actionValue;
    writeAction();
    // Shows purchases left over purchases allowed: 2 used of 5 reads 3 / 5.
    s->setText("goumai", counted("%d / %d", m_maxBuy - pets()->m_actionBuyUsed, m_maxBuy).c_str());
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    const uint64_t recover = static_cast<uint32_t>(pets()->m_actionRecoverTime);
    const uint64_t refresh = static_cast<uint32_t>(pets()->m_autoRefreshTime);
    // Times already past are skipped, here and for the refresh, because the unsigned difference
    // would wrap; the clock then keeps the value it had.
    if (recover > now) m_recover = static_cast<float>(recover - now);
    if (refresh > now) m_refresh = static_cast<float>(refresh - now);
    if (m_call != nullptr) m_call->start();
    if (cocos2d::Node* tips = s->node("textTips")) tips->setVisible(shown == 0);
    // The selection survives a refresh while its slot is still listed and shown, else it falls
    // back to the first: index 3 with a new list of two bosses becomes 0. Selecting again also
    // renews the stored uid, as another boss may now fill the slot.
    if (shown > 0) selectBoss(m_bossIndex < shown && s->bossNode(m_bossIndex)->isVisible() ? m_bossIndex : 0);
    // Without a wanted row the reward texts and m_wantedMax keep their earlier values.
    if (const tagPetBossWantedSet* wanted = GameConfigData::getInstance()->m_PetBossWantedSet.getDataById(pets()->m_rewardId)) {
        m_wantedMax = wanted->limit;
        std::snprintf(text, sizeof text, "%d", wanted->reward1);
        s->setText("exp", text);
        std::snprintf(text, sizeof text, "%d", wanted->reward2);
        s->setText("gangbi", text);
        std::snprintf(text, sizeof text, "%d", wanted->reward3);
        s->setText("mingwang", text);
        s->setText("xuanshang", counted("%d/%d", m_wantedMax - pets()->m_rewardCount, m_wantedMax).c_str());
    }
}

// Called with the seconds since the last frame. The boss nodes count themselves down; the action
// value and the refresh are counted here.
void PetBossUIController::playTimeCount(float dt) {
    PetBossUIMediator* s = screen();
    for (int i = 0; i < kBossCount; ++i) s->bossNode(i)->playTime(dt);
    cocos2d::Node* clock = s->node("timeNode");
    if (m_curAction < m_maxAction) {
        if (clock != nullptr) clock->setVisible(true);
        m_recover -= dt;
        if (m_recover > 0) {
            s->setText("huifu", convertTimeFormat(static_cast<int>(m_recover)).c_str());
        } else {
            // The point is added locally without asking the server; the next list puts the real
            // value in its place.
            ++m_curAction;
            m_recover = m_recoverInterval;
            // Takes this frame off the full interval for display: with 300 seconds the text goes
            // to 04:59 straight away, not 05:00.
            s->setText("huifu", convertTimeFormat(static_cast<int>(m_recoverInterval - dt)).c_str());
            writeAction();
        }
    } else if (clock != nullptr) {
        clock->setVisible(false);
    }
    m_refresh -= dt;
    if (m_refresh < 0) {
        // Rewound before the request, so the frames passing until the answer do not each send
        // another one.
        m_refresh = m_refreshInterval;
        CommonRequest request;
        ServerTool::getInstance()->send(kBossList, request);
    }
}

// Only the nodes holding a boss of the last list are touched: the others have no uid to fight.
int PetBossUIController::bossAt(cocos2d::Touch* touch) const {
    // Compares world positions, since each boss sits in its own holder. The reach is measured both
    // ways from the node's origin with the edges included, and where two areas overlap the lower
    // index wins. Returns -1 when no boss is hit.
    const cocos2d::Vec2 p = touch->getLocation();
    const int listed = std::min(static_cast<int>(pets()->getBosses().size()), kBossCount);
    for (int i = 0; i < listed; ++i) {
        PetBossNode* n = screen()->bossNode(i);
        if (n->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(n);
        if (std::abs(p.x - at.x) <= kReachX && std::abs(p.y - at.y) <= kReachY) return i;
    }
    return -1;
}

void PetBossUIController::onTouchDown(TEvent* event) {
    // Cleared first, so a press that misses every boss leaves onTouchUp with nothing to do.
    m_tap = false;
    m_bossIndex = 0;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const int i = bossAt(touch);
    if (i < 0) return;
    m_bossIndex = i;
    m_tap = true;
}

void PetBossUIController::onTouchUp(TEvent* event) {
    if (!m_tap) return;
    m_tap = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    // The finger must lift over the boss it went down on; sliding off or onto a neighbour cancels
    // the tap.
    if (touch == nullptr || bossAt(touch) != m_bossIndex) return;
    PetBossNode* n = screen()->bossNode(m_bossIndex);
    // A killed boss is not selected: tapping it claims its reward.
    if (n->isKill()) getKillReward(n->getUUID());
    else selectBoss(m_bossIndex);
}

// Goes through every node so that just one stays lit. The uid and boss id kept here are what
// onChallengeBoss hands on.
void PetBossUIController::selectBoss(int index) {
    for (int i = 0; i < kBossCount; ++i) {
        PetBossNode* n = screen()->bossNode(i);
        if (i != index) {
            n->unSelected();
            continue;
        }
        n->selected();
        m_uid = n->getUUID();
        m_bossId = n->getRaidId();
    }
}

void PetBossUIController::getKillReward(uint32_t uid) {
    PetDealerGetRewardRequest request;
    request.set_uid(uid);
    auto* model = static_cast<PetBossUIModel*>(m_modle);
    // While an earlier claim is unanswered the lock refuses, and a second tap neither sends nor
    // opens the dialog.
    if (model == nullptr || !model->rewardOut().send(kKillReward, request)) return;
    const int claimed = pets()->m_rewardCount;
    // Once the claims are used up the request has still gone out, but no reward dialog follows.
    if (claimed >= m_wantedMax) return;
    const tagPetBossWantedSet* wanted = GameConfigData::getInstance()->m_PetBossWantedSet.getDataById(pets()->m_rewardId);
    CommonTipsWindowMediator* box = petBossDialog(static_cast<cocos2d::Node*>(getTarget()));
    if (box == nullptr) return;
    // The dialog opens before the answer arrives, so the claim just sent is taken off as well:
    // with a maximum of 10 and 3 claimed it shows 6 left. Without a wanted row the amounts are 0.
    box->bindPetBossWanted(m_wantedMax - claimed - 1, wanted != nullptr ? wanted->reward1 : 0,
                           wanted != nullptr ? wanted->reward2 : 0, wanted != nullptr ? wanted->reward3 : 0, &m_cancel);
    if (GUILayer* v = box->getView()) {
        v->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        centreView(v, static_cast<cocos2d::Node*>(box->getTarget()));
    }
    raisePetBossDialog(box);
}

// Picks the purchase kind from the text id; any other id opens nothing.
void PetBossUIController::showWarningDialog(int textId) {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    if (textId == kBuyText) showPetBossPurchaseDialog(textId, PetBossAllowance::kActionValue, target, &m_buyConfirm, &m_cancel);
    if (textId == kCallText) showPetBossPurchaseDialog(textId, PetBossAllowance::kCall, target, &m_callConfirm, &m_cancel);
}

void PetBossUIController::onCertainActionValueClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    // The purchase dialog goes away first, because confirming may bring up the VIP tips or the
    // recharge prompt.
    hidePetBossDialog();
    // Noted for the same case in which confirmPetBossPurchase refuses and shows the VIP tips of
    // this kind.
    if (PetBossAllowance::of(PetBossAllowance::kActionValue).left <= 0) m_resetType = kActionTips;
    if (auto* model = static_cast<PetBossUIModel*>(m_modle))
        confirmPetBossPurchase(PetBossAllowance::kActionValue, static_cast<cocos2d::Node*>(getTarget()), model->buyOut());
}

// Same course as the action value purchase, but with its own lock, so one purchase waiting for its
// answer does not block the other.
void PetBossUIController::onCertainCallBossClick(TEvent*) {
    hidePetBossDialog();
    if (PetBossAllowance::of(PetBossAllowance::kCall).left <= 0) m_resetType = kCallTips;
    if (auto* model = static_cast<PetBossUIModel*>(m_modle))
        confirmPetBossPurchase(PetBossAllowance::kCall, static_cast<cocos2d::Node*>(getTarget()), model->callOut());
}

void PetBossUIController::onCancelClick(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    hidePetBossDialog();
}

void PetBossUIController::onCallBoss(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    showWarningDialog(kCallText);
}

void PetBossUIController::onPlus02Click(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    showWarningDialog(kBuyText);
}

void PetBossUIController::onChallengeBoss(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    if (pets()->getBosses().empty()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoBossText);
        return;
    }
    // A killed boss has only a reward to claim, so the battle preparation does not open for it.
    if (screen()->bossNode(m_bossIndex)->isKill()) return;
    auto* ready = dynamic_cast<PetBattleReadyUIMediator*>(
        TowerMediatorManager::getInstance()->getMediator(PetBattleReadyUIMediator::kScreen, true));
    if (ready == nullptr) return;
    if (ready->getTarget() == nullptr) ready->registerTarget(static_cast<cocos2d::Node*>(getTarget()));
    // Passes the locally counted action value, including points recovered since the last list.
    ready->setData(m_uid, m_bossId, m_curAction);
}

void PetBossUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    closePetWindow();
}

void PetBossUIController::onHelpClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(getTarget()));
}

void PetBossUIController::onPlus01Click(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(getTarget())); }

// Hides this screen before the other tab is shown, and resets the index so that the first boss is
// selected on return.
void PetBossUIController::leaveFor(unsigned number) {
    GameMusicTool::playEventByEnum(kTabSound);
    screen()->setVisible(false);
    m_bossIndex = 0;
    showPetWindowTab(number, m_mediator);
}

void PetBossUIController::onList1(TEvent*) { leaveFor(kMainScreen); }
// This is the screen's own tab, so it only plays the sound and stays.
void PetBossUIController::onList2(TEvent*) { GameMusicTool::playEventByEnum(kTabSound); }
void PetBossUIController::onList3(TEvent*) { leaveFor(kFameAward); }
void PetBossUIController::onList4(TEvent*) { leaveFor(kFameRank); }
void PetBossUIController::onList5(TEvent*) { leaveFor(kFollow); }

void PetBossUIController::onRefreshAttr(TEvent*) {
    char text[16];
    screen()->setText("diamondNum", convert(text, static_cast<int>(me()->getDiamond())));
}

void PetBossUIController::enablePetRedPoint(TEvent*) {
    PetBossUIMediator* s = screen();
    showOpenPetTabRedPoints(s->node("menu_red1"), s->node("menu_red2"), s->node("menu_red3"));
}

// ---------------------------------------------------------------- mediator

PetBossUIMediator::PetBossUIMediator() : LayoutMediator(Leave::Purge) {}

void PetBossUIMediator::initContorler() { m_controller = new PetBossUIController(); }

// A name that is missing from the layout, or is not a label, is passed over silently.
void PetBossUIMediator::setText(const char* name, const char* text) const {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node(name))) label->setString(text);
}

void PetBossUIMediator::inited() {
    loadLayout("ui/CopyActivites/Chongwu.ccbi", "PetBossUI");
    char name[16];
    for (int i = 0; i < PetBossUIController::kBossCount; ++i) {
        PetBossNode* boss = PetBossNode::create();
        m_bosses[static_cast<size_t>(i)] = boss;
        std::snprintf(name, sizeof name, "node%d", i + 1);
        // Holders are named from 1, so index 0 goes into node1. Without its holder the boss is
        // attached to the view itself, which keeps it in the scene.
        if (cocos2d::Node* holder = node(name)) holder->addChild(boss);
        else m_view->addChild(boss);
    }
    if (auto* renown = dynamic_cast<cocos2d::Label*>(node("goldNum"))) {
        renown->enableOutline(cocos2d::Color4B::BLACK, 1);
        renown->setString(std::to_string(GameServerData::getInstance()->getPlayerMyself()->getFameNum()));
    }
}

void PetBossUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    // Touches follow visibility, so a hidden screen does not react to taps meant for the one shown
    // instead.
    m_view->setTouchEnabled(visible);
    if (!visible) return;
    // Each showing asks for a new list, as bosses may have escaped or been killed while the screen
    // was hidden.
    CommonRequest request;
    ServerTool::getInstance()->send(kBossList, request);
}

// ---------------------------------------------------------------- model

PetBossUIModel::~PetBossUIModel() {
    // Without inited there are no listeners to take back.
    if (!m_listening) return;
    for (int id : {kCalled, kRewarded, kBought}) ServerTool::getInstance()->removeMsg(id, m_answer);
}

void PetBossUIModel::inited() {
    // One handler serves all three answers, and onAnswer tells them apart by the event's type.
    for (int id : {kCalled, kRewarded, kBought}) ServerTool::getInstance()->listenMsg(id, m_answer);
    m_listening = true;
}

void PetBossUIModel::onAnswer(TEvent* event) {
    // The cast is unchecked, so only messages carrying a CommonAnswer may be registered with this
    // handler.
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    int id = 0;
    event->getType(id);
    // Locks are released before the result is looked at; otherwise a refused request would keep
    // its button blocked.
    if (id == kCalled) m_callOut.release();
    if (id == kRewarded) m_rewardOut.release();
    if (id == kBought) m_buyOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // An accepted purchase or claim changes the counts or the bosses, so the list is fetched again
    // instead of being adjusted here.
    CommonRequest request;
    ServerTool::getInstance()->send(kBossList, request);
}

}  // namespace fightNS
