/*
 * Keeps the reference counts of a banner's labels right and lays the labels out from left to
 * right. Each entry, copies included, owns one reference per label, taken on append or copy and
 * given up on assignment or destruction.
 */
#include "modules/battle/ui/BattleScrollAdAniData.h"

#include "engine/Label.h"

namespace fightNS {

BattleAdAniDataEntry::BattleAdAniDataEntry(const BattleAdAniDataEntry& other)
    : labels(other.labels), width(other.width) {
    for (cocos2d::Label* label : labels) label->retain();
}

BattleAdAniDataEntry& BattleAdAniDataEntry::operator=(const BattleAdAniDataEntry& other) {
    if (this == &other) return *this;
    // Retained before the release below, so a label that both entries share can't drop to zero in
    // between.
    for (cocos2d::Label* label : other.labels) label->retain();
    for (cocos2d::Label* label : labels) label->release();
    labels = other.labels;
    width = other.width;
    return *this;
}

BattleAdAniDataEntry::~BattleAdAniDataEntry() {
    for (cocos2d::Label* label : labels) label->release();
}

void BattleAdAniDataEntry::append(cocos2d::Label* label) {
    if (label == nullptr) return;
    label->retain();
    label->setAnchorPoint(cocos2d::Vec2(0, 0));
    label->setPosition(cocos2d::Vec2(static_cast<float>(width), 0));
    // Cut to whole units: a label 120.7 wide moves the next one by 120.
    width += static_cast<int>(label->getContentSize().width);
    labels.push_back(label);
}

}  // namespace fightNS
