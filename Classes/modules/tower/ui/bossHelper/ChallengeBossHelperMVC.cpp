/*
 * Lets the player choose a helper from a scrolling list, or go alone, and start a raid. The model
 * asks for the friend list, and its answer makes the mediator build the cards. A touch on a card
 * sets the controller's helper and card, the start button checks the price and usually asks first,
 * and startRaid hands the request to the model. The answer either ends the wait or leads to a new
 * price question, and the matching start notice leaves the town for battle. Card numbers in the
 * controller count from 1, while the mediator's cards and hit areas count from 0.
 */
#include "modules/tower/ui/bossHelper/ChallengeBossHelperMVC.h"

#include <cmath>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/VAzoChannel.h"
#include "core/GameSceneManage.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr unsigned kDialogScreen = 42;
constexpr int kRechargeText = 19, kAloneText = 306, kPaidText = 312, kServerPriceText = 539;
constexpr int kGiveUp = 44;
// Cards lie 110 apart, but the content height is reckoned at 115 a row with one row extra;
// initData and the light in onTouchDown must use the same step.
constexpr float kCardStep = 110, kRowHeight = 115, kViewHeight = 350;

// Takes the node's world position as its lower left corner; the edges count as inside. A node that
// is missing or has no parent is not hit.
bool inBox(cocos2d::Vec2 at, cocos2d::Node* node) {
    if (node == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(node);
    const cocos2d::Size size = node->getContentSize();
    return at.x >= origin.x && at.x <= origin.x + size.width && at.y >= origin.y && at.y <= origin.y + size.height;
}
bool inList(cocos2d::Vec2 at, cocos2d::extension::ScrollView* scroll) {
    if (scroll == nullptr || scroll->getParent() == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(scroll);
    // The visible window is used, not the content size, so a card scrolled out of sight cannot be
    // hit through what lies over it.
    const cocos2d::Size size = scroll->getViewSize();
    return at.x >= origin.x && at.x <= origin.x + size.width && at.y >= origin.y && at.y <= origin.y + size.height;
}
// A help number without a row in the table costs 0.
int helpCost(int helpNumber) {
    const tagHelperCountSet* row = GameConfigData::getInstance()->m_HelperCountSet.getDataById(helpNumber);
    return row != nullptr ? row->amount : 0;
}

}  // namespace

// ---------------------------------------------------------------- controller

ChallengeBossHelperController::~ChallengeBossHelperController() = default;

void ChallengeBossHelperController::initModle() { m_modle = new ChallengeBossHelperModel(); }

ChallengeBossHelperMediator* ChallengeBossHelperController::screen() const {
    return static_cast<ChallengeBossHelperMediator*>(m_mediator);
}

void ChallengeBossHelperController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = ChallengeBossHelperController;
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    m_events.on(view, "onCloseClick", this, &C::onCloseClick);
    m_events.on(view, "onStartClick", this, &C::onStartClick);
    m_helper = 0;
    m_cost = 0;
    m_helpNumber = 0;
    // True while no creation is out: startRaid clears it, and onCreateAnswer and onRaidStart set
    // it again.
    m_canStart = true;
    m_card = -1;
}

// Each new touch starts by dropping the helper. Outside the list it also clears the card and the
// light; on a card it chooses that one; in a gap between cards nothing is chosen and m_claimed
// stays false, which makes onTouchUp ignore the release.
void ChallengeBossHelperController::onTouchDown(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    m_helper = 0;
    m_claimed = false;
    ChallengeBossHelperMediator* s = screen();
    if (!inList(at, s->getScroll())) {
        setShown(s->getLight(), false);
        m_card = -1;
        m_claimed = true;
        return;
    }
    m_card = -1;
    const std::vector<cocos2d::Node*>& areas = s->hitAreas();
    for (size_t k = 0; k < areas.size(); ++k) {
        if (!inBox(at, areas[k])) continue;
        m_card = static_cast<int>(k) + 1;
        // Card positions are counted down from the top of the content, so its height is needed.
        // With three helpers the height is 460: card 1 sits at y 350 and the light at 460 - 110 -
        // 8 = 342.
        const float c = s->getScroll() != nullptr ? s->getScroll()->getContentSize().height : kViewHeight;
        if (cocos2d::Node* light = s->getLight()) {
            light->setPosition(cocos2d::Vec2(19, c - kCardStep * static_cast<float>(m_card) - 8));
            light->setVisible(true);
        }
        if (FriendHelperNode* card = s->card(static_cast<int>(k))) {
            m_helper = card->getFriendId();
            m_helpNumber = card->getHelpCount();
        }
        m_claimed = true;
        return;
    }
    setShown(s->getLight(), false);
}

// Releasing outside the list takes the choice back. Releasing inside it keeps the choice, whether
// on the same card or elsewhere, so scrolling after a touch on a card does not lose it.
void ChallengeBossHelperController::onTouchUp(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at) || !m_claimed) return;
    ChallengeBossHelperMediator* s = screen();
    if (!inList(at, s->getScroll())) {
        m_helper = 0;
        setShown(s->getLight(), false);
        m_card = -1;
        m_claimed = false;
        return;
    }
    const std::vector<cocos2d::Node*>& areas = s->hitAreas();
    if (m_card >= 1 && m_card <= static_cast<int>(areas.size()) && inBox(at, areas[static_cast<size_t>(m_card - 1)]))
        m_claimed = false;
}

void ChallengeBossHelperController::startRaid(int cost) {
    // The player's current raid (the scene the battle loads).
    me()->setSceneId(static_cast<uint32_t>(screen()->getRaidId()));
    // Taken before the send: a refused creation gives the start back from within it.
    m_canStart = false;
    static_cast<ChallengeBossHelperModel*>(m_modle)->onRaidCreateCall(screen()->getRaidId(), cost, m_helper);
}

void ChallengeBossHelperController::onStartClick(TEvent*) {
    // Covers both no card chosen and a card whose friend id is 0. The cost is set to 0 here
    // because confirming the dialog starts the raid with m_cost, which may still hold an earlier
    // price.
    if (m_helper == 0) {
        m_cost = 0;
        return showWarningDialog(kAloneText);
    }
    if (m_card < 1) return;
    FriendHelperNode* card = screen()->card(m_card - 1);
    const int c = card != nullptr ? card->getDiamond() : 0;
    m_helpNumber = card != nullptr ? card->getHelpCount() : 0;
    // The balance is compared as a signed 64-bit number, so neither side wraps. With 30 diamonds a
    // card of 50 leads to the recharge prompt; with 80 the player is asked to confirm 50.
    if (static_cast<int64_t>(me()->getDiamond()) < c) return showWarningDialog(kRechargeText);
    if (c <= 0) {
        // A helper without a price needs no question, so m_canStart is what stops a second click
        // from starting again.
        if (m_canStart) startRaid(c);
        return;
    }
    m_cost = c;
    showWarningDialog(kPaidText);
}

// Shows one of the texts as a question, or the recharge prompt, which also closes this screen.
// After that case the controller must not be used, so callers return at once. m_cost has to be set
// before the call, as it is written into the text.
void ChallengeBossHelperController::showWarningDialog(int textId) {
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    if (textId == kRechargeText) {
        DiamondRechargeMediator::showShortage(tableText(kRechargeText).c_str(), target, target);
        town()->releaseMediator(ChallengeBossHelperMediator::kScreen);
        return;
    }
    auto* box = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, true));
    if (box == nullptr) return;
    // The dialog may already be open from an earlier question; a target is registered just when it
    // has none.
    if (box->getTarget() == nullptr) box->registerTarget(target);
    std::string text = tableText(textId);
    if (textId != kAloneText) text = formatTableText(text.c_str(), std::to_string(m_cost)).substr(0, 255);
    // The dialog gets pointers to handlers that are members of this controller.
    box->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick", &m_cancel,
                  "onCertainClick", &m_certain);
    box->changeBtnLabel("node", "sure");
    box->setVisible(true);
}

void ChallengeBossHelperController::onCancelClick(TEvent*) { town()->releaseMediator(kDialogScreen); }

void ChallengeBossHelperController::onCertainClick(TEvent*) {
    town()->releaseMediator(kDialogScreen);
    // Checked again because the balance may have changed while the dialog was open, and because a
    // price set by onCreateAnswer has not been compared with it yet.
    if (static_cast<int64_t>(me()->getDiamond()) < m_cost) return showWarningDialog(kRechargeText);
    startRaid(m_cost);
}

void ChallengeBossHelperController::onCreateAnswer(uint32_t result) {
    // Set before the early return, so a new start is possible after any answer.
    m_canStart = true;
    if (result == 0 || result == kGiveUp) return;
    // On other refusals the price is looked up again from the helper's count and the player is
    // asked once more. If the row gives 20, the dialog shows 20, and confirming sends a new
    // request.
    m_cost = helpCost(m_helpNumber);
    showWarningDialog(kServerPriceText);
}

void ChallengeBossHelperController::onRaidStart(int raid) {
    // Notices for another raid are ignored, and m_left lets a repeated notice through no second
    // time, so the town is left once.
    if (raid != screen()->getRaidId() || m_left) return;
    m_left = true;
    m_canStart = true;
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

void ChallengeBossHelperController::onCloseClick(TEvent*) { town()->releaseMediator(ChallengeBossHelperMediator::kScreen); }

// ---------------------------------------------------------------- mediator

ChallengeBossHelperMediator::ChallengeBossHelperMediator() : LayoutMediator(Leave::PurgeEffect) {}

ChallengeBossHelperMediator::~ChallengeBossHelperMediator() {
    delete m_controller;
    m_controller = nullptr;
    // The cards go while the layout they were built in still exists; the base destructor runs
    // after this body. The hit areas are plain pointers to nodes of the cards, so they are cleared
    // along with them.
    for (auto& card : m_cards) card.reset();
    m_hitAreas.clear();
    m_light = nullptr;
    m_cardParent = nullptr;
    m_scroll = nullptr;
    if (m_view) m_view->removeNameNode("scroll");
}

void ChallengeBossHelperMediator::initContorler() { m_controller = new ChallengeBossHelperController(); }

void ChallengeBossHelperMediator::setVisible(bool shown) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(shown);
    m_view->setVisible(shown);
    if (shown) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void ChallengeBossHelperMediator::inited() {
    loadLayout("ui/ChallengeBoss/FriendHelpGUILayer.ccbi", "ChallengeBossHelperUI");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    // The list lets touches pass on, so the view's own touch handlers also get those that begin on
    // a card.
    if (m_scroll != nullptr) m_scroll->setSwallowsTouches(false);
    m_light = node("light");
    m_cardParent = node("pNode");
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    for (auto& card : m_cards) card.reset();
}

// Runs again for each friend list answer, so the old cards, their nodes and the hit areas are all
// cleared before new ones are built.
void ChallengeBossHelperMediator::initData() {
    setShown(m_light, false);
    for (auto& card : m_cards) card.reset();
    if (m_cardParent != nullptr) m_cardParent->removeAllChildren();
    m_hitAreas.clear();
    const std::vector<HelperData>& helpers = GameServerData::getInstance()->getFriendDataManage()->getHelpers();
    // Limited to kCards, as m_cards has a fixed number of places.
    const int n = static_cast<int>(helpers.size() < static_cast<size_t>(kCards) ? helpers.size() : kCards);
    const float h = n >= 1 ? kRowHeight * static_cast<float>(n + 1) : kViewHeight;
    if (m_scroll != nullptr) {
        m_scroll->setContentSize(cocos2d::Size(730, h));
        // Scrolls to the top of the list: three helpers give a height of 115 * 4 = 460 and an
        // offset of 350 - 460 = -110.
        m_scroll->setContentOffset(cocos2d::Vec2(0, kViewHeight - h), false);
    }
    auto place = [&](int k, std::unique_ptr<FriendHelperNode> card) {
        card->setPostion(cocos2d::Vec2(5, h - kCardStep * static_cast<float>(k + 1)));
        // Pushed even if the card has no "bg" node, so that hit area k and card k stay the same
        // card; inBox turns a null area down.
        m_hitAreas.push_back(card->node("bg"));
        m_cards[static_cast<size_t>(k)] = std::move(card);
    };
    for (int i = 0; i < n; ++i) {
        auto card = std::make_unique<FriendHelperNode>(m_cardParent);
        card->initFriendData(i);
        place(i, std::move(card));
    }
    // With no helpers a single card made from the player's own job fills the list, at y 350 - 110
    // = 240.
    if (n == 0) {
        auto card = std::make_unique<FriendHelperNode>(m_cardParent);
        card->initRobotData(static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getJob()));
        place(0, std::move(card));
    }
    if (auto* model = dynamic_cast<ChallengeBossHelperModel*>(getModle())) model->requestCoolDowns();
}

// ---------------------------------------------------------------- model

ChallengeBossHelperModel::~ChallengeBossHelperModel() {
    // Handlers are removed just when inited has registered them.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kFriendAnswer, m_friends);
    server->removeMsg(kCreateAnswer, m_created);
    server->removeMsg(kStartNotify, m_started);
}

void ChallengeBossHelperModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kCreateAnswer, m_created);
    server->listenMsg(kStartNotify, m_started);
    server->listenMsg(kFriendAnswer, m_friends);
    m_listening = true;
    m_createOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        RequestLock::tellNoAnswer(report);
        if (m_controller != nullptr) controller()->onCreateLost();
    });
    // Sent after the listeners are in place, so the answer finds its handler.
    requestFriendList();
}

void ChallengeBossHelperModel::requestFriendList() {
    CommonRequest request;
    ServerTool::getInstance()->send(kFriendRequest, request);
}

void ChallengeBossHelperModel::requestCoolDowns() {
    CommonRequest request;
    ServerTool::getInstance()->send(kCoolDownRequest, request);
}

void ChallengeBossHelperModel::onRaidCreateCall(int raid, int cost, unsigned long long helperId) {
    // Turned away before levelBegin, so a request that is not sent does not report a level either.
    if (m_createOut.locked()) return;
    VAzoChannel::instance()->levelBegin(std::to_string(raid));
    RaidCreateRequest request;
    request.set_raidid(static_cast<uint32_t>(raid));
    request.set_playerid(helperId);
    // The request carries whether the help is paid, not the amount: a cost of 50 is sent as 1, and
    // 0 as 0.
    request.set_cost(cost >= 1 ? 1 : 0);
    m_createOut.send(kCreateRequest, request);
}

void ChallengeBossHelperModel::onFriendList(TEvent*) {
    if (auto* screen = dynamic_cast<ChallengeBossHelperMediator*>(m_mediator)) screen->initData();
}

void ChallengeBossHelperModel::onCreateBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // 52 answers every raid creation; only one this screen sent is its own.
    if (a == nullptr || m_controller == nullptr || !m_createOut.locked()) return;
    // Released before the controller hears of the answer, so that a retry confirmed from the price
    // dialog is not turned away as locked.
    m_createOut.release();
    controller()->onCreateAnswer(a->result());
}

void ChallengeBossHelperModel::onStartNotify(TEvent* event) {
    const auto* n = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (n != nullptr && m_controller != nullptr) controller()->onRaidStart(static_cast<int>(n->raid_id()));
}

}  // namespace fightNS
