/*
 * Fills one reward card with text from the game's tables: setTypeData writes a star's title and
 * diamond count, bindData writes a list of items. Both write the same content label, so the later
 * call replaces the text of the earlier one. A label that the layout lacks is skipped.
 */
#include "modules/battle/ui/SHVRewardNode.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "RewardData.pb.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr int kDiamonds = 87300;
constexpr int kTitles[] = {568, 569, 570};

std::string chinese(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? fieldText(row->text) : std::string();
}

std::string itemName(int id) {
    const tagItemAttrSet* row = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id);
    return row ? fieldText(row->name) : std::string();
}

}  // namespace

SHVRewardNode::SHVRewardNode() {
    m_view = new GUINode();
    m_view->loadCCBI("ui/Mercenary/StorvaharnveltBoxNode1.ccbi", "GUINode");
    m_title = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("Label1"));
    m_content = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("Label3"));
    // addChild takes its own reference, so releasing the one from new leaves the parent as owner,
    // and m_view needs no release later.
    addChild(m_view);
    m_view->release();
}

SHVRewardNode::~SHVRewardNode() = default;

void SHVRewardNode::setTypeData(SHVRewardEnum kind) {
    if (kind < SHV_REWARD_TEN_SECOND || kind > SHV_REWARD_UNHARMED) return;
    // setSerial has to come first, as the row is looked up by m_serial; without a row the counts
    // are 0.
    const tagThousandTowerSet* tower = GameConfigData::getInstance()->m_ThousandTowerSet.getDataById(m_serial);
    const int counts[] = {tower ? tower->reward1 : 0, tower ? tower->reward2 : 0, tower ? tower->reward3 : 0};
    if (m_title) m_title->setString(chinese(kTitles[kind]));
    if (m_content) m_content->setString(itemName(kDiamonds) + "x" + std::to_string(counts[kind]));
}

void SHVRewardNode::bindData(const RewardData& reward) {
    std::string line;
    for (const ItemData& item : reward.item()) {
        if (item.itemid() == 0) continue;
        const int id = static_cast<int>(item.itemid());
        // Known items A and B with counts 3 and 5 give "Ax3 Bx5 "; an id outside the table adds
        // its bare count.
        if (itemIdRangeOf(id) == ItemIdRange::BagItem &&
            GameConfigData::getInstance()->m_ItemAttrSet.getDataById(id) != nullptr)
            line += itemName(id) + "x";
        line += std::to_string(item.itemnum()) + " ";
    }
    if (m_content) m_content->setString(line);
}

}  // namespace fightNS
