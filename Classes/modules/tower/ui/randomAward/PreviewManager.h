#pragma once
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "inc/HeldRef.h"

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class PreviewNode;

// Builds the treasure hunt's prize grid: the shown rows of the gold, diamond and special pool
// tables (a common-reward row stands for its entries of the player's job), per pool a map from
// item to group and the groups in order; a grid is one section of the pool's prizes of one kind
// (0 equipment, 1 materials, 2 henchmen, 3 treasures) in order of group and id, sorted by grade.
// Holds a reference to the container, so a screen gone first costs nothing; forget() lets go.
// After each build local 347 carries a pointer to the icon list. One instance, never destroyed;
// main thread only.
class PreviewManager {
public:
    static constexpr int kSections = 10;
    static constexpr int kGold = 1, kDiamond = 2;

    static PreviewManager* getInstance();
    ~PreviewManager();

    // Reads the three pool tables anew for a grid on `container`.
    void setData(cocos2d::Node* container);
    // Removes the container's children and forgets the sections and icons.
    void clear();
    // The preview of `container` has gone: nothing of it is kept.
    void forget(cocos2d::Node* container);
    void getDataByType(int pool, int kind);
    static int getSecTypeById(int itemId);
    PreviewNode* getTypeNode(int slot = 0) const;
    void addNode(PreviewNode* node, int slot);
    void addItemSprite(cocos2d::Sprite* icon) { m_icons.push_back(icon); }
    int getTotalHeight();
    void refreshScrollSize();

    const std::vector<cocos2d::Sprite*>& getIcons() const { return m_icons; }
    cocos2d::Node* getContainer() const { return m_container.get(); }

private:
    PreviewManager() = default;
    void initGoldData();
    void initDiamondData();
    void initSpecialData();
    void addRow(int pool, int rewardId, int itemId, int group);

    std::unique_ptr<PreviewNode> m_sections[kSections];
    HeldRef<cocos2d::Node> m_container;
    std::map<int, int> m_itemGroups[2];  // gold, diamond: item -> group
    std::set<int> m_groups[2];
    int m_totalHeight = 0;
    std::vector<cocos2d::Sprite*> m_icons;  // inside the held container
};

}  // namespace fightNS
