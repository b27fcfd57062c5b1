/*
 * Fills one list row and keeps its texts, colours and join controls in step with a guild record.
 * bindNodes comes first and finds the row's nodes; bindGangInfo then writes a guild into them, and
 * setFromMainUI has to follow it because it reads the guild back through gang(). The slot number
 * travels as the join button's tag, which is how the list finds the row again when the button is
 * pressed.
 */
#include "modules/tower/ui/gangUI/GangListItemNode.h"

#include <string>

#include "ServerTextFormat.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kLevelLimitText = 406;
const cocos2d::Color3B kSystemName(0, 255, 42), kPlainName(255, 255, 255);
const cocos2d::Color3B kTooLow(227, 18, 0), kLevelOk(29, 61, 5);

}  // namespace

void GangListItemNode::bindNodes(GUILayer* layout, int n, int slotIndex) {
    // With n = 3 the lambda looks up "root3", "lv_num3" and so on. A node of another type than
    // expected turns null in the dynamic_cast, so later code tests these pointers before use.
    auto node = [&](const char* part) { return layout->getRegisterNodeByName(part + std::to_string(n)); };
    root = node("root");
    icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    frame = node("frame");
    level = dynamic_cast<cocos2d::Label*>(node("lv_num"));
    name = dynamic_cast<cocos2d::Label*>(node("name"));
    summary = dynamic_cast<cocos2d::Label*>(node("label"));
    members = dynamic_cast<cocos2d::Label*>(node("people_num"));
    condition = dynamic_cast<cocos2d::Label*>(node("limit"));
    joinButton = dynamic_cast<cocos2d::MenuItem*>(node("bt"));
    joinCaption = node("joinTxt");
    applyCaption = node("apply");
    levelLimit = dynamic_cast<cocos2d::Label*>(node("limit_lv"));
    slot = slotIndex;
    if (joinButton != nullptr) joinButton->setTag(slot);
}

void GangListItemNode::bindGangInfo(const GangInfo* info) {
    if (info == nullptr) return;
    if (icon != nullptr)
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(info->IconName.c_str()))
            icon->setSpriteFrame(f);
    setText(level, std::to_string(info->GangLevel));
    setText(name, info->GangName);
    if (name != nullptr) name->setColor(info->IsSystemGang ? kSystemName : kPlainName);
    setText(summary, info->Summary);
    setText(members, std::to_string(info->CurNum) + "/" + std::to_string(info->MaxNum));
    setText(condition, getDescByJoinCond(info->JoinCond));
    setText(levelLimit, fillPattern(tableText(kLevelLimitText), {std::to_string(info->LevelLimit)}, kUnboundedText));
    const uint32_t playerLevel = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    // Reaching the limit is enough: a level 20 player sees a limit of 20 in kLevelOk and a limit
    // of 21 in kTooLow.
    if (levelLimit != nullptr) levelLimit->setColor(playerLevel < info->LevelLimit ? kTooLow : kLevelOk);
    const bool open = !GangManager::getInstance()->isGangApplyed(info);
    setShown(joinButton, open);
    setShown(joinCaption, open);
    setShown(applyCaption, open);
    // At most one caption stays visible, chosen by the join condition. A guild already applied to
    // skips this block, so the button and both captions stay hidden.
    if (open) {
        setShown(joinCaption, info->JoinCond == kJoinFree);
        setShown(applyCaption, info->JoinCond == kJoinByApply);
        if (info->JoinCond == kJoinClosed) hideButtons();
    }
    gangId = info->GangId;
    bound = true;
    if (joinButton != nullptr) joinButton->setTag(slot);
}

void GangListItemNode::setFromMainUI(bool fromMainUI) {
    if (!fromMainUI || joinButton == nullptr) return;
    const GangInfo* own = GangManager::getInstance()->getCurrentGang();
    const GangInfo* listed = gang();
    joinButton->setEnabled(own != nullptr && own->IsSystemGang && listed != nullptr && !listed->IsSystemGang);
}

// The flag tells a row that was never filled from one whose stored id happens to be 0.
GangInfo* GangListItemNode::gang() const { return bound ? GangManager::getInstance()->searchGang(gangId) : nullptr; }

void GangListItemNode::hideButtons() {
    setShown(joinButton, false);
    setShown(joinCaption, false);
    setShown(applyCaption, false);
}

}  // namespace fightNS
