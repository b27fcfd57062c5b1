#pragma once
#include <list>
#include <vector>

class GUINode;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// One banner: its labels in reading order, each held by the entry (copies share them) until
// the strip shows it, and the width they make side by side.
struct BattleAdAniDataEntry {
    BattleAdAniDataEntry() = default;
    BattleAdAniDataEntry(const BattleAdAniDataEntry& other);
    BattleAdAniDataEntry& operator=(const BattleAdAniDataEntry& other);
    ~BattleAdAniDataEntry();

    // Places the label at the width so far and widens the banner by it; the entry keeps it.
    void append(cocos2d::Label* label);

    std::vector<cocos2d::Label*> labels;
    int width = 0;
};

// The HUD's scrolling strip: the container shown while banners play, its sub-layout with the
// scroll timeline, the moving holder of the current banner's labels and the banners waiting
// (the front one is on screen).
struct BattleScrollAdAniData {
    cocos2d::Node* container = nullptr;
    GUINode* uiRootAd = nullptr;
    cocos2d::Node* ad = nullptr;
    std::list<BattleAdAniDataEntry> queue;
};

}  // namespace fightNS
