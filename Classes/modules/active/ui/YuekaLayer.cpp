/*
 * Draws two cards from one server state and turns a click into a claim or the recharge view.
 * Without a state, onEnter() just asks for one; takeState() stores the answer and onEnter() runs
 * again, this time reaching fillView(). A claim's answer carries the same message and takes the
 * same path, while a recharge's answer leads to a new ask. The handlers are members of the tab, so
 * the destructor takes back what init() registered.
 */
#include "modules/active/ui/YuekaLayer.h"

#include <new>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "GetRichangVipCardRewardRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ui/ActivityRewardTab.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/login_system/Yueka.ccbi";
constexpr int kMonthRow = 29, kLifetimeRow = 30, kCurrencyText = 274, kClaimedText = 380;
// Used twice: as the type in a claim request and as the kind looked for in the recharge table's
// rows.
constexpr int kMonthCard = 1, kLifetimeCard = 2;

}  // namespace

YuekaLayer* YuekaLayer::create(bool isDTD) {
    auto* tab = new (std::nothrow) YuekaLayer();
    if (tab == nullptr) return nullptr;
    tab->init(isDTD);
    tab->autorelease();
    return tab;
}

// The dispatcher is reached through the view, so the click listener is removed before the view is
// purged. m_listening limits the message removal to tabs that registered for them.
YuekaLayer::~YuekaLayer() {
    if (m_view && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onButtonClick", m_clickHandle);
    if (m_listening) {
        ServerTool::getInstance()->removeMsg(kStateAnswer, m_stateHandle);
        ServerTool::getInstance()->removeMsg(kClaimAnswer, m_rewardHandle);
        ServerTool::getInstance()->removeMsg(kRecharge, m_rechargeHandle);
    }
    if (m_view) m_view->purge();
}

bool YuekaLayer::init(bool isDTD) {
    if (!cocos2d::Node::init()) return false;
    m_isDTD = isDTD;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_monthButton = dynamic_cast<cocos2d::extension::ControlButton*>(node("btnYK"));
    m_lifetimeButton = dynamic_cast<cocos2d::extension::ControlButton*>(node("btnZS"));
    // onButtonClicked() tells the two cards apart by these tags. A node whose tag was never set
    // has -1 in cocos2d and falls into its default branch.
    if (m_monthButton != nullptr) m_monthButton->setTag(0);
    if (m_lifetimeButton != nullptr) m_lifetimeButton->setTag(1);
    makeButtonGrey(m_monthButton);
    makeButtonGrey(m_lifetimeButton);
    if (m_view->getDispatcher() != nullptr) m_view->getDispatcher()->addEventListener("onButtonClick", m_clickHandle);
    if (!isDTD) {
        m_listening = true;
        ServerTool::getInstance()->listenMsg(kStateAnswer, m_stateHandle);
        ServerTool::getInstance()->listenMsg(kClaimAnswer, m_rewardHandle);
        ServerTool::getInstance()->listenMsg(kRecharge, m_rechargeHandle);
    }
    return true;
}

cocos2d::Node* YuekaLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void YuekaLayer::makeButtonGrey(cocos2d::extension::ControlButton* button) { makeButtonGray(button); }

void YuekaLayer::onEnter() {
    cocos2d::Node::onEnter();
    if (!m_loaded) {
        sendGetCurrentState();
        return;
    }
    fillView();
}

// Works from the stored flags and the configuration tables alone and sends nothing, so it can run
// each time the tab is entered.
void YuekaLayer::fillView() {
    const GameConfigData& tables = *GameConfigData::getInstance();
    const tagFormulaConstantSet* month = tables.m_FormulaConstant.getDataById(kMonthRow);
    const tagFormulaConstantSet* lifetime = tables.m_FormulaConstant.getDataById(kLifetimeRow);
    // Without the cards' rows there are no amounts to show: the layout's texts stay.
    if (month == nullptr || lifetime == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: formula rows %d and %d are needed for the monthly card", kMonthRow, kLifetimeRow);
        return;
    }
    // Each card has one set of nodes for a player who has it and one for a player who does not;
    // the opposite conditions keep exactly one of them showing.
    setShown(node("tab1"), m_monthActive);
    for (const char* name : {"tab1_1", "left", "LabelBuy"}) setShown(node(name), !m_monthActive);
    setShown(node("tab2"), m_lifetimeOwned);
    for (const char* name : {"tab2_1", "right", "LabelRecharge"}) setShown(node(name), !m_lifetimeOwned);
    // Without the card neither claim label shows. With it, the claimed flag picks one of the two.
    setShown(node("LabelReceive1"), m_monthActive && !m_monthClaimed);
    setShown(node("LabelHaveRec1"), m_monthActive && m_monthClaimed);
    setShown(node("LabelReceive2"), m_lifetimeOwned && !m_lifetimeClaimed);
    setShown(node("LabelHaveRec2"), m_lifetimeOwned && m_lifetimeClaimed);
    // The buttons follow the claimed flag alone: a card the player lacks keeps its button usable,
    // because there it opens the recharge view.
    if (m_monthButton != nullptr) m_monthButton->setEnabled(!m_monthClaimed);
    if (m_lifetimeButton != nullptr) m_lifetimeButton->setEnabled(!m_lifetimeClaimed);

    // A name the layout lacks, or one that is no label, is passed over.
    auto write = [this](const char* name, const std::string& text) {
        if (auto* label = dynamic_cast<cocos2d::Label*>(node(name))) label->setString(text);
    };
    const int monthDiamonds = static_cast<int>(month->floatValue(2));
    const int lifetimeDiamonds = static_cast<int>(lifetime->floatValue(2));
    write("diamond_num1", countText("%d", monthDiamonds));
    write("yueka_diamond2", countText("%d", monthDiamonds));
    write("diamond_num2", countText("%d", lifetimeDiamonds));
    write("zs_diamond2", countText("%d", lifetimeDiamonds));
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Adding 1 counts the day that has begun: with 90000 seconds left, 90000 / 86400 gives 1 and
    // the label shows 2; in the last hour it shows 1. Without an active card the label gives the
    // number from the month row instead.
    const int days = m_monthActive ? static_cast<int>((m_monthEnd - now) / kDaySeconds) + 1
                                   : static_cast<int>(month->floatValue(3));
    write("time", countText("%d", days));

    const std::string currency = tableText(kCurrencyText);
    const ResMapTempete<tagVIPRechargeSet>& recharges = tables.m_VIPRechargeSet;
    // The loop runs through the whole table, so if several rows of this recharge kind describe the
    // same card, the last one's texts stay.
    for (int i = 0; i < recharges.getCount(); ++i) {
        const tagVIPRechargeSet& row = recharges.m_pData[i];
        if (row.platform != ServerTool::getInstance()->m_rechargeKind) continue;
        // Bytes 32 and 40 of a card row are its price and its diamonds.
        if (row.cardKind == kMonthCard) write("yueka_money", countText("%d", row.diamonds) + currency);
        if (row.cardKind == kLifetimeCard) {
            write("zs_money", countText("%d", row.diamonds) + currency);
            write("zs_diamond1", countText("%d", row.cardDays));
        }
    }
}

void YuekaLayer::sendGetCurrentState() {
    CommonRequest ask;
    ServerTool::getInstance()->send(kStateAsk, ask);
}

// The lock taken here is freed in onGetReward(). `type` is one of the two card constants, not a
// button tag.
void YuekaLayer::sendGetReward(int type) {
    GetRichangVipCardRewardRequest claim;
    claim.set_type(static_cast<uint32_t>(type));
    m_claimOut.send(kClaim, claim);
}

void YuekaLayer::openRechargeLayer() { ActivityRewardTab::openRechargeView(); }

// An error result is logged and returns before any member changes, so the tab keeps the state it
// had, including whether it is loaded.
bool YuekaLayer::takeState(const GetRichangVipCardFlagAnswer& answer) {
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return false;
    }
    m_loaded = true;
    // The deadline itself no longer counts: at now == deadline the card is inactive, and
    // m_monthEnd is then stored as 0.
    m_monthActive = ServerTimeManager::getInstance()->getNowTimeSec() < answer.monthdeadline();
    m_lifetimeOwned = answer.lifetimeflag() != 0;
    m_monthClaimed = answer.monthrewardstate() != 0;
    m_lifetimeClaimed = answer.lifetimerewardstate() != 0;
    m_monthEnd = m_monthActive ? answer.monthdeadline() : 0;
    return true;
}

// The cast relies on the message id this handler is registered for. On success m_loaded is true,
// so onEnter() goes on to fillView() and does not ask again.
void YuekaLayer::onGetCurrentState(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const GetRichangVipCardFlagAnswer*>(event->data) : nullptr;
    if (answer == nullptr || !takeState(*answer)) return;
    onEnter();
}

void YuekaLayer::onGetReward(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const GetRichangVipCardFlagAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Freed before the result is looked at, so a refused claim can be tried again.
    m_claimOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kClaimedText);
    // The claim's answer has the state's message type, so the ordinary path stores the new claimed
    // flags and redraws.
    onGetCurrentState(event);
}

void YuekaLayer::onVipRechargeAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The recharge answer is read for its result alone; the cards' new state has to be asked for.
    sendGetCurrentState();
}

void YuekaLayer::onButtonClicked(TEvent* event) {
    // The event's data is an untyped pointer, so it is first taken as the Ref it was sent as; only
    // then can dynamic_cast check that it is a node.
    auto* sender = event != nullptr ? static_cast<cocos2d::Ref*>(event->data) : nullptr;
    auto* button = dynamic_cast<cocos2d::Node*>(sender);
    if (button == nullptr) return;
    switch (button->getTag()) {
    case 0: m_monthActive ? sendGetReward(kMonthCard) : openRechargeLayer(); break;
    case 1: m_lifetimeOwned ? sendGetReward(kLifetimeCard) : openRechargeLayer(); break;
    default: break;
    }
}

}  // namespace fightNS
