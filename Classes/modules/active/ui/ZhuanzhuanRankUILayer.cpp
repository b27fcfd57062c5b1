/*
 * Shows the lottery's ranking, with the player's own record in green and repeated in a node of its
 * own. Entering the scene sends the request; the answer is copied into m_ranks, and layoutRows
 * binds those records to rows that are created once and reused for later answers. Because of that
 * reuse, binding a row has to set again whatever an earlier record changed. One button closes the
 * list, the other opens the rank rewards on top of it.
 */
#include "modules/active/ui/ZhuanzhuanRankUILayer.h"


#include "CarnivalDiamondRankAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/active/ui/ZhuanzhuanRankRewardUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/login_system/Xingyunbang.ccbi";
constexpr const char* kRowLayout = "ui/login_system/XingyunbangNode.ccbi";
// Message numbers of the request sent in onEnter and of the answer handled by onRankAnswer.
constexpr int kAskRank = 769, kRankAnswer = 770;
const cocos2d::Color3B kOwnColour(0, 233, 0);

// The player object is used without a test, so it must exist before a row is bound.
uint64_t ownId() { return GameServerData::getInstance()->getPlayerMyself()->getId(); }

}  // namespace

ZhuanzhuanRankData ZhuanzhuanRankData::from(const CarnivalDiamondRankData& r) {
    // Copied field by field so that the rows are laid out from m_ranks and not from the message.
    ZhuanzhuanRankData d;
    d.playerid = r.playerid();
    d.rank = r.rank();
    d.job = r.job();
    d.name = r.name();
    d.serverid = r.serverid();
    d.level = r.level();
    d.hitcount = r.hitcount();
    d.diamondnum = r.diamondnum();
    return d;
}

// --- one row ---

ZhuanzhuanRankNode::~ZhuanzhuanRankNode() {
    // Gives back the reference that came with new; the one taken by addChild is the parent's to
    // release.
    if (m_view != nullptr) m_view->release();
}

bool ZhuanzhuanRankNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kRowLayout, "GUINode");
    addChild(m_view);
    // The colours are saved before a record is bound, while they are still the layout's, so that
    // bindData can undo the green of setMyselfColor.
    for (size_t i = 0; i < kColoured.size(); ++i)
        if (cocos2d::Node* n = node(kColoured[i])) m_layoutColours[i] = n->getColor();
    return true;
}

cocos2d::Node* ZhuanzhuanRankNode::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

void ZhuanzhuanRankNode::bindData(const ZhuanzhuanRankData& data) {
    m_playerId = data.playerid;
    // The backing shows on even ranks, so neighbouring rows alternate: rank 2 has it, rank 3 does
    // not.
    if (cocos2d::Node* di = node("Di")) di->setVisible(data.rank % 2 == 0);
    // A reused row that was the player's own takes the layout's colours back.
    for (size_t i = 0; i < kColoured.size(); ++i)
        if (cocos2d::Node* n = node(kColoured[i])) n->setColor(m_layoutColours[i]);
    // Has to follow the loop above, which would otherwise wipe out the green.
    if (m_playerId == ownId()) setMyselfColor();
    cocos2d::Node* number = node("rank_label");
    auto* badge = dynamic_cast<cocos2d::Sprite*>(node("rank"));
    // Ranks from 4 on are written as a number, lower ones get a badge picture. Both branches set
    // the visibility of both nodes, because a reused row may have held the other kind: a row going
    // from rank 3 to rank 4 must lose its badge.
    if (data.rank > 3) {
        setText(number, std::to_string(data.rank));
        if (number != nullptr) number->setVisible(true);
        if (badge != nullptr) badge->setVisible(false);
    } else {
        if (badge != nullptr) {
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getRankNum(static_cast<int>(data.rank)))
                badge->setSpriteFrame(f);
            badge->setVisible(true);
        }
        if (number != nullptr) number->setVisible(false);
    }
    // Without a picture for the job, the sprite keeps the one it has.
    if (auto* job = dynamic_cast<cocos2d::Sprite*>(node("zhiye")))
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getJobSf(static_cast<int>(data.job))) job->setSpriteFrame(f);
    setText(node("Guildname1"), data.name);
    setText(node("guild_vip_num1"), "Lv." + std::to_string(data.level));
    setText(node("guild_fighting1"), std::to_string(data.diamondnum));
    setText(node("Qufu"), data.serverid);
    setText(node("guild_grade1"), std::to_string(data.hitcount));
}

void ZhuanzhuanRankNode::setMyselfColor() {
    for (const char* name : kColoured)
        if (cocos2d::Node* n = node(name)) n->setColor(kOwnColour);
}

// --- the list ---

ZhuanzhuanRankUILayer::~ZhuanzhuanRankUILayer() {
    // The message service outlives this layer, so the handle must be taken off it before it dies
    // with the layer.
    ServerTool::getInstance()->removeMsg(kRankAnswer, m_rankHandle);
    if (m_view && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->removeEventListener("onReturnClick", m_returnHandle);
        m_view->getDispatcher()->removeEventListener("onCertainClick", m_certainHandle);
    }
    if (m_view) m_view->purge();
}

cocos2d::Node* ZhuanzhuanRankUILayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool ZhuanzhuanRankUILayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "XingyunbangUI", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    m_myNode = node("myNode");
    m_contentWidth = 860;
    m_viewHeight = 310;
    if (GUILayer* view = m_view.get(); view->getDispatcher() != nullptr) {
        view->getDispatcher()->addEventListener("onReturnClick", m_returnHandle);
        view->getDispatcher()->addEventListener("onCertainClick", m_certainHandle);
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    // Registered here, ahead of the request in onEnter, so that the listener is in place when the
    // answer arrives.
    ServerTool::getInstance()->listenMsg(kRankAnswer, m_rankHandle);
    return true;
}

void ZhuanzhuanRankUILayer::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    CommonRequest ask;
    ServerTool::getInstance()->send(kAskRank, ask);
}

void ZhuanzhuanRankUILayer::onRankAnswer(TEvent* event) {
    // The cast is unchecked, so this handler may be registered only for messages whose data is a
    // CarnivalDiamondRankAnswer.
    const auto* answer = event != nullptr ? static_cast<const CarnivalDiamondRankAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // On an error the code is logged and the rows of the previous answer stay as they are.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    m_ranks.clear();
    // The pinned copy of the player's row is made anew by layoutRows; without this, copies from
    // successive answers would pile up.
    if (m_myNode != nullptr) m_myNode->removeAllChildren();
    // Only ranks up to 30 are ever shown and the rows number 31: records past the slots are
    // not kept.
    for (const CarnivalDiamondRankData& r : answer->list()) {
        if (m_ranks.size() == static_cast<size_t>(kRowSlots)) break;
        m_ranks.push_back(ZhuanzhuanRankData::from(r));
    }
    layoutRows();
}

void ZhuanzhuanRankUILayer::layoutRows() {
    const int n = static_cast<int>(m_ranks.size());
    // With few records the content is as tall as the view, which makes the offset below 0. With
    // more, the offset is negative by the surplus, so the list opens at its top.
    const int height = std::max(m_viewHeight, n * kRowHeight);
    if (m_scroll != nullptr) {
        m_scroll->setContentSize(cocos2d::Size(static_cast<float>(m_contentWidth), static_cast<float>(height)));
        m_scroll->setContentOffset(cocos2d::Vec2(0, static_cast<float>(m_viewHeight - height)), false);
    }
    // Rows not bound by this answer keep out of sight.
    for (size_t i = static_cast<size_t>(n); i < m_rows.size(); ++i)
        if (m_rows[i] != nullptr) m_rows[i]->setVisible(false);
    // y is the lower edge of a row's place, counted from the bottom of the content, so the first
    // record sits at the top.
    int y = height - kRowHeight;
    const uint64_t own = ownId();
    for (int i = 0; i < n; ++i, y -= kRowHeight) {
        const ZhuanzhuanRankData& data = m_ranks[i];
        ZhuanzhuanRankNode*& row = m_rows[i];
        // Rows are created when a slot is first needed and kept for later answers. If creation
        // fails, the slot stays empty and is tried again with the next answer.
        if (row == nullptr) {
            row = ZhuanzhuanRankNode::create();
            if (row == nullptr) continue;
            if (m_scroll != nullptr) m_scroll->addChild(row);
            else addChild(row);
        }
        row->bindData(data);
        // A rank past the last shown keeps its place in the list but shows nothing.
        row->setVisible(data.rank <= kLastShownRank);
        if (data.rank <= kLastShownRank) row->setPosition(cocos2d::Vec2(0, static_cast<float>(y)));
        // The pinned copy does not depend on the rank shown in the list: a player at rank 31 has a
        // hidden row there but still sees the record in m_myNode. A player who is not among the
        // kept records gets no copy.
        if (data.playerid == own) {
            row->setMyselfColor();
            if (m_myNode != nullptr)
                if (ZhuanzhuanRankNode* pinned = ZhuanzhuanRankNode::create()) {
                    pinned->bindData(data);
                    m_myNode->addChild(pinned);
                }
        }
    }
}

void ZhuanzhuanRankUILayer::onReturnClick(TEvent*) {
    // Ends an opening effect that may still be running before the closing one starts; the removal
    // is left to the closing effect's callback.
    stopAllActions();
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

void ZhuanzhuanRankUILayer::onCertainClick(TEvent*) {
    // Added as a child of this layer, so the rewards pop-up goes away with the ranking if that is
    // removed first.
    if (ZhuanzhuanRankRewardUILayer* rewards = ZhuanzhuanRankRewardUILayer::create()) addChild(rewards);
}

}  // namespace fightNS
