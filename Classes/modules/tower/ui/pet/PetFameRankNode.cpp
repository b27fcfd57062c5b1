/*
 * Draws one row of the renown ranking from a RenownRankData entry, into a layout whose parts are
 * looked up by name. Rows are reused: the ranking's controller calls clear() to empty the reward
 * slots and then bindData(), which resets the rank marks and colours before it sets the new ones.
 * bindData passes the shared fameRankReward list on with each reward icon, so the list has to be
 * emptied before a new round of binding starts.
 */
#include "modules/tower/ui/pet/PetFameRankNode.h"

#include <algorithm>
#include <cstdio>

#include "RenownRankData.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "modules/tower/ui/pet/PetRewardSlots.h"

namespace fightNS {
namespace {

constexpr uint32_t kMedalRanks = 3;
const cocos2d::Color3B kMyselfGreen(0, 233, 0);

// Writes one number into a label; a node that is null or no label is left alone. A uint32_t has at
// most 10 digits, so "%u" fits the 32 characters.
void setText(cocos2d::Node* node, const char* format, uint32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    if (auto* label = dynamic_cast<cocos2d::Label*>(node)) label->setString(text);
}

}  // namespace

PetFameRankNode* PetFameRankNode::create() { return createInited<PetFameRankNode>(); }

bool PetFameRankNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/ChongwuScroll3.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* PetFameRankNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void PetFameRankNode::clear() {
    for (int k = 1; k <= kSlots; ++k) clearPetRewardSlot(m_view, k);
}

void PetFameRankNode::bindData(const RenownRankData& entry) {
    m_playerId = entry.playerid();
    if (cocos2d::Node* stripe = node("Di")) stripe->setVisible(entry.num() % 2 == 0);
    // A row used before by another rank shows only what this one has.
    for (const char* name : {"rank_pic", "rankLabel"})
        if (cocos2d::Node* n = node(name)) n->setVisible(false);
    // White goes on first, so that a row that was the player's own in an earlier answer doesn't
    // stay green for someone else; setMyselfColor repaints these same five nodes.
    for (const char* name : {"wanjianame", "mingwang", "zhanli", "lv", "rankLabel"})
        if (cocos2d::Node* n = node(name)) n->setColor(cocos2d::Color3B::WHITE);
    if (m_playerId == GameServerData::getInstance()->getPlayerMyself()->getId()) setMyselfColor();
    // Both marks were hidden above, so just one comes back: rank 3 shows rank_pic, rank 4 shows
    // rankLabel with the text 4.
    if (entry.num() <= kMedalRanks) {
        auto* medal = dynamic_cast<cocos2d::Sprite*>(node("rank_pic"));
        cocos2d::SpriteFrame* frame = IconManager::getInstance()->getRankNum(static_cast<int>(entry.num()));
        if (medal != nullptr) {
            if (frame != nullptr) medal->setSpriteFrame(frame);
            medal->setVisible(true);
        }
    } else if (cocos2d::Node* rank = node("rankLabel")) {
        setText(rank, "%u", entry.num());
        rank->setVisible(true);
    }
    if (cocos2d::SpriteFrame* job = IconManager::getInstance()->getJobSf(static_cast<int>(entry.job())))
        if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("zhiye"))) icon->setSpriteFrame(job);
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("wanjianame"))) name->setString(entry.name());
    setText(node("mingwang"), "%u", entry.score());
    setText(node("lv"), "%u", entry.level());
    setText(node("zhanli"), "%u", entry.fc());
    // The layout's names count from 1 and the entry's rewards from 0: frame2, Icon2 and number2
    // belong to reward(1). Rewards past the third are dropped, and slots without a reward stay as
    // clear() left them.
    const int rewards = std::min(entry.reward_size(), kSlots);
    char name[16];
    for (int i = 1; i <= rewards; ++i) {
        std::snprintf(name, sizeof name, "frame%d", i);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof name, "Icon%d", i);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(name));
        // A slot that could not be filled gets no count either.
        if (!fillPetRewardSlot(frame, icon, static_cast<int>(entry.reward(i - 1).itemid()), fameRankReward)) continue;
        std::snprintf(name, sizeof name, "number%d", i);
        if (auto* count = dynamic_cast<cocos2d::Label*>(node(name))) {
            setText(count, "%u", entry.reward(i - 1).itemnum());
            count->enableOutline(cocos2d::Color4B::BLACK, 1);
            count->setVisible(true);
        }
    }
}

void PetFameRankNode::setMyselfColor() {
    for (const char* name : {"wanjianame", "mingwang", "zhanli", "lv", "rankLabel"})
        if (cocos2d::Node* n = node(name)) n->setColor(kMyselfGreen);
}

}  // namespace fightNS
