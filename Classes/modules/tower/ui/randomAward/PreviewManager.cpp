/*
 * Collects the prizes of the gold and diamond pools from the config tables and lays out those of
 * one pool and kind as icons in a scroll container. setData takes the container and reads the
 * tables into an item-to-group map for each pool. getDataByType then clears the container, fills a
 * section with the matching items, and refreshScrollSize places it and posts 347 with the icon
 * list. The one instance outlives the screens, so a closing screen has to hand its container back
 * through forget.
 */
#include "modules/tower/ui/randomAward/PreviewManager.h"

#include <algorithm>

#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/randomAward/PreviewNode.h"

namespace fightNS {
namespace {

constexpr int kMsgIcons = 347;
constexpr float kShownHeight = 380, kSectionX = 345;

bool in(int id, int low, int high) { return id >= low && id <= high; }
// Integer division rounds a grade down to its ten: 37 gives 30.
int groupOf(int value) { return value / 10 * 10; }

}  // namespace

PreviewManager* PreviewManager::getInstance() {
    static PreviewManager* instance = new PreviewManager();
    return instance;
}

PreviewManager::~PreviewManager() = default;

void PreviewManager::setData(cocos2d::Node* container) {
    // Taken before clear, so that clear empties the new container too.
    m_container.hold(container);
    clear();
    // The pools are read afresh: a row gone from reloaded tables must not stay on show.
    for (auto& items : m_itemGroups) items.clear();
    for (auto& groups : m_groups) groups.clear();
    // The order counts: an item listed again in the same pool takes the group of the later row, so
    // the special table overrides the other two.
    initGoldData();
    initDiamondData();
    initSpecialData();
}

void PreviewManager::clear() {
    if (m_container) m_container->removeAllChildren();
    for (auto& section : m_sections) section.reset();
    // The list holds plain pointers to sprites whose nodes were just removed, so it can't be kept.
    m_icons.clear();
    m_totalHeight = 0;
}

void PreviewManager::forget(cocos2d::Node* container) {
    // If another screen has set its own container in the meantime, a late call from the old one
    // changes nothing.
    if (m_container.get() != container) return;
    clear();
    m_container = nullptr;
}

void PreviewManager::addRow(int pool, int rewardId, int itemId, int group) {
    const int p = pool == kGold ? 0 : 1;
    // The group is recorded even if no item follows; such a group simply matches nothing when the
    // grid is built.
    m_groups[p].insert(group);
    // Below 1 the row names a single item. Otherwise the reward's entries are listed and itemId is
    // ignored.
    if (rewardId < 1) {
        m_itemGroups[p][itemId] = group;
        return;
    }
    const tagCommonRewardSet* reward = GameConfigData::getInstance()->m_CommonRewardSet.getDataById(rewardId);
    if (reward == nullptr) return;
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const int job = me != nullptr ? static_cast<int>(me->getJob()) : 0;
    // The count comes from the table, so it is capped at the size of the entries array.
    const int entries = std::min<int>(reward->count, static_cast<int>(sizeof reward->entries / sizeof reward->entries[0]));
    for (int i = 0; i < entries; ++i) {
        const int id = reward->entries[i].itemId;
        // Keeps only the player's own job: id 23456 gives 2 and is listed for job 2. Before the
        // player is known the job is 0, which lets through only ids below 10000.
        if (id / 10000 == job) m_itemGroups[p][id] = group;
    }
}

void PreviewManager::initGoldData() {
    const auto& table = GameConfigData::getInstance()->m_TenActivityGoldSet;
    for (int i = 0; i < table.m_iCount; ++i) {
        const tagTenActivityGoldSet& r = table.m_pData[i];
        if (r.show == 1) addRow(kGold, r.rewardId, r.itemId, groupOf(r.grade));
    }
}

void PreviewManager::initDiamondData() {
    const auto& table = GameConfigData::getInstance()->m_TenActivityDiamondSet;
    for (int i = 0; i < table.m_iCount; ++i) {
        const tagTenActivityDiamondSet& r = table.m_pData[i];
        if (r.show == 1) addRow(kDiamond, r.rewardId, r.itemId, groupOf(r.grade));
    }
}

void PreviewManager::initSpecialData() {
    const auto& table = GameConfigData::getInstance()->m_TenActivitySpecialSet;
    for (int i = 0; i < table.m_iCount; ++i) {
        const tagTenActivitySpecialSet& r = table.m_pData[i];
        // Pool 1 is gold; any other value falls to diamonds.
        if (r.show == 1) addRow(r.pool == 1 ? kGold : kDiamond, r.rewardId, r.itemId, groupOf(r.grade));
    }
}

int PreviewManager::getSecTypeById(int id) {
    // Tested before the wide range below, which contains 78101 to 78299: id 78200 is kind 2, while
    // 78300 is kind 1. An id outside every range counts as kind 0.
    if (in(id, 78101, 78299) || in(id, 101000, 101999)) return 2;
    if (in(id, 70000, 89999)) return 1;
    if (in(id, 10000, 56999)) return 0;
    if (in(id, 91000, 91999) || in(id, 92000, 98999)) return 3;
    return 0;
}

PreviewNode* PreviewManager::getTypeNode(int slot) const {
    return slot >= 0 && slot < kSections ? m_sections[slot].get() : nullptr;
}

void PreviewManager::addNode(PreviewNode* node, int slot) {
    // The node belongs to the manager after this call: a valid slot deletes the section it held
    // before, and a bad slot deletes the node itself.
    if (slot >= 0 && slot < kSections) m_sections[slot].reset(node);
    else delete node;
}

void PreviewManager::getDataByType(int pool, int kind) {
    clear();
    // Without a container the call ends here and 347 is not posted.
    if (!m_container) return;
    const int p = pool == kGold ? 0 : 1;
    for (int group : m_groups[p]) {
        for (const auto& [id, itemGroup] : m_itemGroups[p]) {
            if (itemGroup != group || getSecTypeById(id) != kind) continue;
            // The section is made at the first match, so a kind without prizes gets none. It
            // carries the tag of the group that opened it, 3 for group 30, and items of later
            // groups are added to the same section.
            if (getTypeNode() == nullptr) {
                auto* section = new PreviewNode(m_container.get());
                section->getView()->setTag(group / 10);
                addNode(section, 0);
            }
            getTypeNode()->addItem(id);
        }
    }
    refreshScrollSize();
}

int PreviewManager::getTotalHeight() {
    // Summed afresh each time, so repeated calls don't add up.
    m_totalHeight = 0;
    for (const auto& section : m_sections)
        if (section) m_totalHeight += section->getHeight();
    return m_totalHeight;
}

void PreviewManager::refreshScrollSize() {
    const int total = getTotalHeight();
    // Short content hangs from the top of the visible area, not from its own height: a total of
    // 300 starts at y 380. A total of 500 starts at 500, and a section below a first one of 200
    // would sit at 300.
    const float top = total <= kShownHeight ? kShownHeight : static_cast<float>(total);
    float above = 0;
    for (const auto& section : m_sections) {
        if (!section) continue;
        section->getView()->setPosition(cocos2d::Vec2(kSectionX, top - above));
        above += static_cast<float>(section->getHeight());
    }
    for (const auto& section : m_sections)
        if (section) section->sortData();
    // Sent after placing and sorting, and also when the list is empty. Listeners get the manager's
    // own list, which the next clear empties, so they should copy it.
    TMessage::getInstance()->sendMsg(kMsgIcons, &m_icons);
}

}  // namespace fightNS
