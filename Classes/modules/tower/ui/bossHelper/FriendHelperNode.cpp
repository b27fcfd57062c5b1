/*
 * Fills one helper card and keeps its cool-down running. initFriendData or initRobotData first
 * sets the identity in m_id and the visible texts. The cool-down arrives separately:
 * onCoolDownAnswer looks m_id up in the answer and passes the match to initCdTime, which picks the
 * price and starts or pauses the ticker. While the ticker runs, playTimeCoolDown rewrites the
 * remaining time and ends the cool-down. The identity must therefore be set before the answer
 * arrives, or the card finds no entry of its own.
 */
#include "modules/tower/ui/bossHelper/FriendHelperNode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "RaidHelperAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr int kMinutesText = 367, kYearText = 368, kDaysText = 369, kHoursText = 370, kMonthsText = 389;
const cocos2d::Color3B kOffline(106, 104, 102);

int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }
std::string numbered(const char* pattern, int n) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}
// A help number without a table row costs 0.
int helpCost(int helpNumber) {
    const tagHelperCountSet* row = GameConfigData::getInstance()->m_HelperCountSet.getDataById(helpNumber);
    return row != nullptr ? row->amount : 0;
}

}  // namespace

// The card starts hidden and its ticker paused; the init methods show the card, and only
// initCdTime starts the ticker.
FriendHelperNode::FriendHelperNode(cocos2d::Node* parent) {
    m_root.adopt(new GUINode());
    m_root->loadCCBI("ui/ChallengeBoss/FriendHelpNode.ccbi", "GUINode");
    m_root->setVisible(false);
    if (parent != nullptr) parent->addChild(m_root);
    m_ticker = EnterFrameManager::createCall();
    m_ticker->pause();
    m_ticker->callBack = [this](float dt) { playTimeCoolDown(dt); };
    ServerTool::getInstance()->listenMsg(kCoolDownAnswer, m_answer);
}

// Both the ticker's callback and the answer handle point back at this object, so they are released
// before its memory goes.
FriendHelperNode::~FriendHelperNode() {
    ServerTool::getInstance()->removeMsg(kCoolDownAnswer, m_answer);
    if (m_ticker != nullptr) EnterFrameManager::releaseCall(m_ticker);
    if (m_root) m_root->removeFromParent();
}

cocos2d::Node* FriendHelperNode::node(const char* name) const { return m_root ? m_root->getRegisterNodeByName(name) : nullptr; }

bool FriendHelperNode::isCounting() const { return m_ticker != nullptr && !m_ticker->m_isPause; }

void FriendHelperNode::setPostion(cocos2d::Vec2 at) {
    if (m_root) m_root->setPosition(at);
}

// An index outside the helper list leaves the card as it was, hidden if it was never filled.
void FriendHelperNode::initFriendData(int index) {
    const std::vector<HelperData>& helpers = GameServerData::getInstance()->getFriendDataManage()->getHelpers();
    if (index < 0 || index >= static_cast<int>(helpers.size())) return;
    const HelperData entry = helpers[static_cast<size_t>(index)];
    m_state = entry.state;
    if (auto* head = dynamic_cast<cocos2d::Sprite*>(node("head"))) {
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByJob(static_cast<int>(entry.job)))
            head->setSpriteFrame(frame);
        head->setVisible(true);
    }
    setText(node("Name"), entry.name);
    setText(node("lv"), numbered("Lv.%d", static_cast<int>(entry.level)));
    setText(node("fight"), std::to_string(entry.fightingCapacity));
    m_id = entry.playerId;
    cocos2d::Node* name = node("Name");
    cocos2d::Node* badge = node("vipSp1");
    cocos2d::Node* vip = node("vip_num1");
    // Without a VIP level the name takes the badge's place; otherwise it starts where the number
    // ends. The width is read after setText, so it belongs to the new number.
    if (entry.vipLevel < 1) {
        setShown(badge, false);
        setShown(vip, false);
        if (name != nullptr && badge != nullptr) name->setPositionX(badge->getPositionX());
    } else {
        setShown(badge, true);
        setText(vip, std::to_string(entry.vipLevel));
        setShown(vip, true);
        if (name != nullptr && vip != nullptr) name->setPositionX(vip->getPositionX() + vip->getContentSize().width);
    }
    showStatus();
    setShown(node("status1"), true);
    m_root->setVisible(true);
}

// Turns m_state, the helper's last time online in server seconds, into a text in the largest whole
// unit. An age of 200000 s gives 200000 / 86400 = 2 days. A month counts 30 days and a year 360,
// so months run from 1 to 11 and the year text takes no number. Under a minute the layout's text
// stays, as for a helper who is online.
void FriendHelperNode::showStatus() {
    if (m_state == 0) return;  // online: the layout's own text
    // Signed 64-bit, so a time ahead of the server clock comes out negative and reads as 0
    // minutes.
    const int64_t d = serverNow() - static_cast<int64_t>(m_state);
    std::string text;
    if (d < 0) text = formatTableText(tableText(kMinutesText).c_str(), "0");
    else if (d >= 31104000) text = tableText(kYearText);
    else if (d >= 2592000) text = formatTableText(tableText(kMonthsText).c_str(), std::to_string(d / 2592000));
    else if (d >= 86400) text = formatTableText(tableText(kDaysText).c_str(), std::to_string(d / 86400));
    else if (d >= 3600) text = formatTableText(tableText(kHoursText).c_str(), std::to_string(d / 3600));
    else if (d >= 60) text = formatTableText(tableText(kMinutesText).c_str(), std::to_string(d / 60));
    else return;
    cocos2d::Node* status = node("status1");
    setText(status, text);
    if (status != nullptr) status->setColor(kOffline);
}

void FriendHelperNode::initRobotData(int job) {
    // A robot goes by its job number, which onCoolDownAnswer compares with the answer's ids just
    // like a player id.
    m_id = static_cast<uint64_t>(static_cast<int64_t>(job));
    const ResMapTempete<tagRobotHelperSet>& robots = GameConfigData::getInstance()->m_RobotHelperSet;
    const tagRobotHelperSet* robot = nullptr;
    // The first row with this robotId wins. Without one the texts stay untouched, yet the card is
    // still shown.
    for (int i = 0; i < robots.getCount(); ++i) {
        if (robots.getData()[i].robotId != job) continue;
        robot = &robots.getData()[i];
        break;
    }
    if (robot != nullptr) {
        if (auto* head = dynamic_cast<cocos2d::Sprite*>(node("head"))) {
            if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByJob(job)) head->setSpriteFrame(frame);
            head->setVisible(true);
        }
        m_state = 0;
        setText(node("Name"), fieldText(robot->name));
        setText(node("lv"), numbered("Lv.%d", robot->level));
        setText(node("fight"), std::to_string(robot->power));
        setShown(node("vipSp1"), false);
        setShown(node("vip_num1"), false);
        if (cocos2d::Node* name = node("Name"))
            if (cocos2d::Node* badge = node("vipSp1")) name->setPositionX(badge->getPositionX());
        setShown(node("status1"), true);
    }
    m_root->setVisible(true);
}

// 3725 s gives 3725 / 3600 = 1, 125 / 60 = 2 and a rest of 5: "01:02:05".
std::string FriendHelperNode::convertTimeFormat(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    return text;
}

// Shows either node1 (free) or node2 (cooling). With helperTs 70000 s ago and helperCount 1, the
// help number is 2, 2000 s remain, the time reads "00:33:20" and m_cost is the price of row 2.
// Counts of 2 and above stay at row 3. The "num" label gets the price even when the helper is
// free, but m_cost is then 0.
void FriendHelperNode::initCdTime(int helperTs, int helperCount) {
    setShown(node("node1"), false);
    setShown(node("node2"), false);
    m_helpNumber = std::min(helperCount + 1, 3);
    setText(node("num"), numbered("x%d", helpCost(m_helpNumber)));
    m_lastHelp = helperTs;
    const int64_t elapsed = serverNow() - helperTs;
    if (elapsed < kCoolDown) {
        m_cost = helpCost(m_helpNumber);
        setText(node("time"), convertTimeFormat(static_cast<int>(kCoolDown - elapsed)));
        m_ticker->start();
        setShown(node("node2"), true);
        return;
    }
    // An earlier call may have left the ticker running.
    m_ticker->pause();
    setShown(node("node1"), true);
    m_cost = 0;
}

void FriendHelperNode::playTimeCoolDown(float) {
    // Recomputed from the server clock instead of adding up dt, so skipped frames cause no drift.
    // Zero left counts as free, the same limit as in initCdTime.
    const int64_t left = int64_t{kCoolDown} + m_lastHelp - serverNow();
    if (left > 0) {
        setText(node("time"), convertTimeFormat(static_cast<int>(left)));
        return;
    }
    m_ticker->pause();
    m_cost = 0;
    setShown(node("node1"), true);
    setShown(node("node2"), false);
}

void FriendHelperNode::onCoolDownAnswer(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const RaidHelperAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // Resets the card to free with help number 1 first; that stands if the answer failed or does
    // not list this helper.
    initCdTime(0, 0);
    if (a->result() != 0) return;
    // The three lists go in step; an uneven answer is read as far as all three reach.
    const int n = std::min({a->playerid_size(), a->helper_ts_size(), a->helper_count_size()});
    for (int i = 0; i < n; ++i) {
        if (a->playerid(i) != m_id) continue;
        initCdTime(static_cast<int>(a->helper_ts(i)), static_cast<int>(a->helper_count(i)));
        return;
    }
}

}  // namespace fightNS
