#pragma once
#include <cstdint>

class GUILayer;
namespace cocos2d {
class Label;
class MenuItem;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

struct GangInfo;

// One row of the guild list (or the search's one result): the nodes named "<part><n>" of a
// layout and the id of the guild it shows. It keeps the id, not the record, so a guild list
// that arrives while the row is on screen never leaves it holding a freed record.
struct GangListItemNode {
    cocos2d::Node* root = nullptr;
    cocos2d::Sprite* icon = nullptr;
    cocos2d::Node* frame = nullptr;
    cocos2d::Label* level = nullptr;
    cocos2d::Label* name = nullptr;
    cocos2d::Label* summary = nullptr;
    cocos2d::Label* members = nullptr;
    cocos2d::Label* condition = nullptr;
    cocos2d::MenuItem* joinButton = nullptr;
    cocos2d::Node* joinCaption = nullptr;
    cocos2d::Node* applyCaption = nullptr;
    cocos2d::Label* levelLimit = nullptr;
    uint32_t gangId = 0;
    bool bound = false;
    int slot = 0;

    // Looks the row's nodes up in `layout` by their names with suffix `n` (1 to 10).
    void bindNodes(GUILayer* layout, int n, int slotIndex);
    // Fills the row from `info` and remembers its id.
    void bindGangInfo(const GangInfo* info);
    // Opened from the guild's main screen, the join button works only for a member of a system
    // guild and only on an ordinary guild; false changes nothing.
    void setFromMainUI(bool fromMainUI);
    // The row's guild in the hub's list, looked up by id; null when it is gone.
    GangInfo* gang() const;
    void hideButtons();
};

}  // namespace fightNS
