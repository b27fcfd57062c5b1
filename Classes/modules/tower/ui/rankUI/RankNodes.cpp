/*
 * Draws the two building blocks of the leaderboard, a tab and a row, each a node around a layout
 * whose parts are looked up by name. Both load the layout in init(), take their content through
 * bindData() and switch between two looks with selected() and unselected(). A row can be filled
 * again after clear(), which empties the texts and takes back the own-player colour; bindData()
 * puts that colour on but does not take it off.
 */
#include "modules/tower/ui/rankUI/RankNodes.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

const cocos2d::Color3B kWhite(255, 255, 255), kOwn(0, 233, 0);


void colour(cocos2d::Node* node, const cocos2d::Color3B& c) {
    if (node != nullptr) node->setColor(c);
}

// The picture stays as it was when the node is not a sprite or the cache knows no frame of that
// name.
void frameNamed(cocos2d::Node* node, const char* name) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr) return;
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) sprite->setSpriteFrame(frame);
}

}  // namespace

// ---------------------------------------------------------------- a tab

RankMenuNode* RankMenuNode::create() { return createInited<RankMenuNode>(); }

// The sheet goes into the shared cache first, because the tab's two looks are found there by frame
// name alone.
bool RankMenuNode::init() {
    if (!cocos2d::Node::init()) return false;
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Tab.plist");
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/RankingList/TabNode.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* RankMenuNode::named(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// The type is kept even when the table has no row for it; labels and look then stay as they are. A
// completed bind ends unlit, so the shown tab has to be selected after it, not before.
void RankMenuNode::bindData(int type) {
    m_type = type;
    const tagRankSet* row = GameConfigData::getInstance()->m_RankSet.getDataById(type);
    if (row == nullptr) return;
    setText(named("GreyLabel"), row->menuName);
    setText(named("LightLabel"), row->menuName);
    unselected();
}

void RankMenuNode::selected() {
    frameNamed(named("item1"), "NewYellowTab1.png");
    setShown(named("GreyLabel"), false);
    setShown(named("LightLabel"), true);
}

void RankMenuNode::unselected() {
    frameNamed(named("item1"), "NewGreyTab1.png");
    setShown(named("GreyLabel"), true);
    setShown(named("LightLabel"), false);
}

// ---------------------------------------------------------------- a row

RankNode* RankNode::create() { return createInited<RankNode>(); }

bool RankNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/RankingList/ZhandouliNode.ccbi", "GUINode");
    addChild(m_view);
    unselected();
    return true;
}

cocos2d::Node* RankNode::named(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void RankNode::bindData(const RankInfoData& data) {
    m_playerId = data.playerId;
    // Shown for even ranks only: 2 and 4 have it, 1 and 3 do not.
    setShown(named("Di"), data.rank % 2 == 0);
    if (data.playerId == GameServerData::getInstance()->getPlayerMyself()->getId()) setMyselfColor();
    // The cast sends a negative rank to the number branch too: -1 becomes 4294967295, which is
    // above 3, and is printed as -1. Ranks 0 to 3 take the badge branch.
    if (static_cast<unsigned>(data.rank) > 3) {
        setText(named("rank_label"), std::to_string(data.rank));
        setShown(named("rank_label"), true);
        setShown(named("rank"), false);
    } else {
        auto* badge = dynamic_cast<cocos2d::Sprite*>(named("rank"));
        if (badge != nullptr) {
            if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getRankNum(data.rank)) badge->setSpriteFrame(frame);
            badge->setVisible(true);
        }
        setShown(named("rank_label"), false);
    }
    if (auto* job = dynamic_cast<cocos2d::Sprite*>(named("vocation1")))
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getJobSf(data.job)) job->setSpriteFrame(frame);
    setText(named("name1"), data.name);
    setText(named("name2"), data.guildName);
    setText(named("fighting1"), std::to_string(data.value));
}

void RankNode::clear() {
    for (const char* n : {"name1", "name2", "fighting1"}) {
        colour(named(n), kWhite);
        setText(named(n), "");
    }
    setShown(named("rank"), false);
    setShown(named("rank_label"), false);
    // Id 0 stands for a row without a player until the next bindData().
    m_playerId = 0;
}

void RankNode::setMyselfColor() {
    for (const char* n : {"name1", "name2", "fighting1"}) colour(named(n), kOwn);
}

void RankNode::selected() { setShown(named("light"), true); }
void RankNode::unselected() { setShown(named("light"), false); }

}  // namespace fightNS
