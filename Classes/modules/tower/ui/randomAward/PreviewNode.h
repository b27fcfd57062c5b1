#pragma once
#include <map>

class GUINode;

namespace cocos2d {
class Node;
class Sprite;
}

namespace fightNS {

class RewardNode;

// A prize cell of a preview grid shows item `id`: its icon (tagged with the id) over its
// quality frame, the effect hidden. Returns the icon, null when the cell has none.
cocos2d::Sprite* showPrizeInCell(RewardNode* cell, int id);

// One section of the prize preview's grid ("ui/SignIn/PreviewNode.ccbi", its background
// "frame"): prizes five to a row of 130 points, highest quality grade first and, among equal
// grades, the prize added last first. The view is the container's child; the section does not
// outlive the preview manager that made it. Main thread only.
class PreviewNode {
public:
    static constexpr int kColumns = 5;

    explicit PreviewNode(cocos2d::Node* container);
    PreviewNode(const PreviewNode&) = delete;
    PreviewNode& operator=(const PreviewNode&) = delete;

    // Grows the background to the rows the prizes need.
    void addItem(int itemId);
    // Builds the cells in display order.
    void sortData();
    void initItemData(int itemId);
    int getHeight() const { return m_height; }
    GUINode* getView() const { return m_view; }
    // The sorting grade of items, equipment, henchmen and henchman equipment; 0 otherwise.
    static int getItemColorById(int itemId);

private:
    GUINode* m_view = nullptr;  // the container's child
    cocos2d::Node* m_frame = nullptr;
    int m_count = 0;
    int m_height = 165;
    std::multimap<int, int> m_items;  // grade -> id, equal grades in insertion order
};

}  // namespace fightNS
