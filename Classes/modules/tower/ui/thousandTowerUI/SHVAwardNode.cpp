/*
 * Builds one row of the tower's rank awards from the config tables. The first place of a range
 * finds its record, which gives the caption and leads to the reward whose items fill the layout's
 * slots. Each icon shown carries its item id as its tag and joins the shared touch list, so the
 * award screen can tell what was tapped without asking the row.
 */
#include "modules/tower/ui/thousandTowerUI/SHVAwardNode.h"

#include <algorithm>
#include <string>

#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/Created.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"

namespace fightNS {

// Plain pointers that retain nothing: they hold only as long as the rows' views, so the list must
// be emptied when those go.
std::vector<cocos2d::Sprite*> rewardVec;

namespace {

constexpr const char* kTag = "SHVAward";
constexpr int kOneTextId = 616, kRangeTextId = 273;

std::string slotName(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

SHVAwardNode* SHVAwardNode::create() { return createInited<SHVAwardNode>(); }

SHVAwardNode::~SHVAwardNode() {
    if (m_view) m_view->purge();
}

bool SHVAwardNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/Mercenary/StorvaharnveltNode2.ccbi", "GUINode");
    addChild(m_view);
    return true;
}

cocos2d::Node* SHVAwardNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void SHVAwardNode::bindData(int firstPlace) {
    GameConfigData* tables = GameConfigData::getInstance();
    const tagThousandTowerRankSet* range = tables->m_ThousandTowerRankSet.getDataById(firstPlace);
    // An unknown place leaves the row as the layout drew it.
    if (range == nullptr) return;
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label"))) {
        // A range of a single place uses the text with one value. For id 4 and rankTo 10 the other
        // text gets 10 first and 4 second.
        const std::string caption =
            range->id == range->rankTo
                ? formatTableText(tableText(kOneTextId).c_str(), std::to_string(range->id))
                : formatTableText(tableText(kRangeTextId).c_str(), {std::to_string(range->rankTo), std::to_string(range->id)});
        label->setString(caption);
        label->setVisible(true);
    }
    const tagCommonRewardSet* reward = tables->m_CommonRewardSet.getDataById(range->rewardId);
    if (reward == nullptr || reward->count <= 0) return;
    // Caps the table's count, so the loop goes no further than entry 39.
    const int items = std::min(reward->count, 40);
    int n = 0;
    for (int i = 0; i < items; ++i) {
        const tagCommonRewardEntry& entry = reward->entries[i];
        if (entry.itemId == 0) continue;
        // Slots are numbered by items found, not by entry: items in entries 0 and 2 with a gap
        // between them fill slots 1 and 2. A fifth item ends the loop with the first four already
        // handled.
        if (++n > kSlots) {
            GameDebugger::sendLog(kTag, 0, "rank %d: reward %d has more items than the row's %d slots", firstPlace,
                                  range->rewardId, kSlots);
            return;
        }
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(slotName("frame", n).c_str()));
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(slotName("Icon", n).c_str()));
        auto* count = dynamic_cast<cocos2d::Label*>(node(slotName("num", n).c_str()));
        cocos2d::Node* slot = node(slotName("node", n).c_str());
        if (frame == nullptr || icon == nullptr || count == nullptr || slot == nullptr) continue;
        frame->setLocalZOrder(98);
        // The quality look goes on a copy inside the frame, so the layout's frame stays as drawn.
        cocos2d::Sprite* quality = cocos2d::Sprite::createWithSpriteFrame(frame->getSpriteFrame());
        if (quality != nullptr) {
            quality->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            // A child's position counts from the frame's lower left corner, so half the size
            // centres the copy.
            quality->setPosition(cocos2d::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
            frame->addChild(quality);
        }
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(entry.itemId)));
        // The icon lies above the frame at 98, and the count at 101 lies above both.
        icon->setLocalZOrder(100);
        // The award screen reads this tag back as the item id when the icon is tapped.
        icon->setTag(entry.itemId);
        if (quality != nullptr) IconManager::getInstance()->setItemFrame(static_cast<unsigned>(entry.itemId), quality, icon, -1);
        count->setString("x" + std::to_string(entry.amount));
        count->setLocalZOrder(101);
        slot->setVisible(true);
        rewardVec.push_back(icon);
    }
}

}  // namespace fightNS
