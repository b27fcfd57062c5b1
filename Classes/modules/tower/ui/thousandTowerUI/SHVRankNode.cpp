/*
 * Draws one ranking row from a record. bindData turns the rank into a place, shows either a medal
 * or a number for it, then fills in the head icon and the texts. Nodes the layout lacks are passed
 * over, and the player id is kept so that the ranking can open that player on a tap.
 */
#include "modules/tower/ui/thousandTowerUI/SHVRankNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {
constexpr const char* kMedals = "ui/allplist/RankingList.plist";
constexpr int kFloorText = 562;

}  // namespace

SHVRankNode* SHVRankNode::create() { return createInited<SHVRankNode>(); }

// Defined here, where GUINode is a complete type; the header only declares it.
SHVRankNode::~SHVRankNode() = default;

bool SHVRankNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/Mercenary/StorvaharnveltNode.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* SHVRankNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

std::string SHVRankNode::getRankNum(int place) {
    // The medal sheet is loaded before a name is handed out, so that the caller's lookup in the
    // frame cache can find it.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMedals);
    switch (place) {
        case 2: return "RankiTwo.png";
        case 3: return "RankThree.png";
        default: return "RankOne.png";
    }
}

void SHVRankNode::bindData(const SHVRankData& record) {
    m_playerId = record.playerId;
    // Ranks start at 0 and places at 1: rank 2 is place 3 and gets the third medal, rank 3 is
    // place 4 and shows the number 4.
    const int place = record.rank + 1;
    cocos2d::Node* medal = node("ranksp");
    cocos2d::Node* number = node("ranklb");
    if (place > 3) {
        // Each branch hides the other one's node, so a medal and a number don't stand side by
        // side.
        if (medal) medal->setVisible(false);
        setText(number, std::to_string(place));
        if (number) number->setVisible(true);
    } else {
        if (auto* sprite = dynamic_cast<cocos2d::Sprite*>(medal)) {
            if (cocos2d::SpriteFrame* frame =
                    cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(getRankNum(place)))
                sprite->setSpriteFrame(frame);
            sprite->setVisible(true);
        }
        if (number) number->setVisible(false);
    }
    if (auto* head = dynamic_cast<cocos2d::Sprite*>(node("head"))) {
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getHeadIconSpriteFrameByJob(record.job))
            head->setSpriteFrame(frame);
        head->setVisible(true);
    }
    setText(node("Name"), record.name);
    setText(node("lv"), "Lv." + std::to_string(record.level));
    setText(node("Vip"), std::to_string(record.vipLevel));
    setText(node("point"), std::to_string(record.score));
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    cocos2d::Node* name = node("Name");
    cocos2d::Node* score = node("point");
    // Taking the score label's colour lets the highlight follow the layout. Nothing here puts the
    // old colour back; the ranking makes new nodes for each list, so a row is bound once.
    if (me != nullptr && name != nullptr && score != nullptr && record.playerId == me->getId())
        name->setColor(score->getColor());
    setText(node("mission"), formatTableText(tableText(kFloorText).c_str(), std::to_string(record.floor)));
}

}  // namespace fightNS
