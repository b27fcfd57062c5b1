/*
 * Fills one card of the copy screen from a copy's record and the game tables. init() loads the
 * layout into m_view, and the other methods reach its parts by name through node(). bindData()
 * keeps the ids, finds the stage and takes one of three paths: no level condition, level too low,
 * or open with a count of tries. It shows the labels of its own path without hiding those of
 * another, so a card that is bound again needs clear() first.
 */
#include "modules/tower/ui/activitiesUI/TeamCopyNode.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/tower/ui/activitiesUI/TeamCopyStage.h"

namespace fightNS {
namespace {
// Both are ids for tableText(): the words put after the number of tries, and the pattern that
// takes the needed level.
constexpr int kTimesUnit = 88, kLevelNeeded = 626;

void takeColour(cocos2d::Node* node, const cocos2d::Node* from) {
    if (node != nullptr && from != nullptr) node->setColor(from->getColor());
}
}  // namespace

TeamCopyNode* TeamCopyNode::create() { return createInited<TeamCopyNode>(); }

TeamCopyNode::~TeamCopyNode() = default;

bool TeamCopyNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/TheTeamGUINode.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* TeamCopyNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// Hides the labels of both states, the highlight and the "node" part; the icon and the stored ids
// stay as they are.
void TeamCopyNode::clear() {
    setText(node("name1"), "");
    for (const char* name : {"label1_1", "label1_2", "label1_3", "light1", "node", "red"}) setShown(node(name), false);
}

void TeamCopyNode::selected() { setShown(node("light1"), true); }

void TeamCopyNode::unselected() { setShown(node("light1"), false); }

void TeamCopyNode::bindData(const TeamScoreData& record) {
    // Taken before the stage is looked up, so the getters answer for this record even when its map
    // has no row and the card is left undrawn.
    m_mapId = record.mapId;
    m_serialNum = record.serialNum;
    m_buyTimes = record.buyTimes;
    const tagMapSet* stage = GameConfigData::getInstance()->m_MapSet.getDataById(record.mapId);
    if (stage == nullptr) return;
    cocos2d::SpriteFrame* bossFrame = IconManager::getInstance()->getSpriteFrameById(stageIconId(*stage));
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon1"));
    if (icon != nullptr) {
        // Drops the grey copy that an earlier binding may have laid over the icon; otherwise it
        // would cover the new frame.
        icon->removeAllChildren();
        if (bossFrame != nullptr) icon->setSpriteFrame(bossFrame);
        icon->setVisible(true);
    }
    setText(node("name1"), stageName(*stage));
    const tagUnLockCond* level = stageLevelCondition(*stage);
    if (level == nullptr) return setShown(node("node"), true);
    const PlayerMyself* self = GameServerData::getInstance()->getPlayerMyself();
    // Without player data the level counts as 0, so a stage that needs level 1 or more shows as
    // locked.
    const uint32_t own = self != nullptr ? self->getLevel() : 0;
    if (own < static_cast<uint32_t>(level->value)) {
        if (icon != nullptr) {
            if (cocos2d::Sprite* grey = MakeSpiteGray(icon)) {
                const cocos2d::Size size = icon->getContentSize();
                // A child's position is measured from its parent's lower left corner, so half the
                // size centres the copy: (50, 40) on a 100 x 80 icon.
                grey->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
                icon->addChild(grey);
            }
        }
        setText(node("label1_3"), formatTableText(tableText(kLevelNeeded).c_str(), std::to_string(level->value)));
        setShown(node("label1_3"), true);
        setShown(node("red"), false);
    } else {
        // With 2 free, 1 bought and 2 used, 1 is left: the number takes label1_1's colour and
        // "red" shows. At 0 or below it takes label1_3's colour and "red" is hidden.
        const int left = record.timesLeft();
        setShown(node("label1_1"), true);
        cocos2d::Node* times = node("label1_2");
        setText(times, std::to_string(left) + tableText(kTimesUnit));
        setShown(times, true);
        takeColour(times, node(left >= 1 ? "label1_1" : "label1_3"));
        setShown(node("red"), left >= 1);
    }
    setShown(node("node"), true);
}

}  // namespace fightNS
