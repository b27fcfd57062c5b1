/*
 * Grades prize ids from the configuration tables and builds the sprites that make a prize stand
 * out. An id's number range decides which table is asked for its grade. The animations gather
 * their frames by numbered name from the sprite frame cache and skip names it lacks, so a missing
 * picture shortens an animation instead of stopping it. An effect hangs on the node it decorates
 * and goes when that node's children are removed.
 */
#include "modules/tower/ui/randomAward/PrizeEffects.h"

#include <cstdio>
#include <string>

#include "engine/Animation.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr const char* kShineSheet = "ui/allplist/CopySweepWord.plist";
constexpr const char* kHenchmanEquipSheet = "ui/allplist/MercenaryEquip.plist";
constexpr int kShineFrames = 7, kStoneFrames = 12;
constexpr float kShineDelay = 0.09f, kStoneDelay = 0.06f, kTurnSeconds = 6.0f;

bool in(int id, int low, int high) { return id >= low && id <= high; }

}  // namespace

// The ranges do not overlap, so the order of the tests is free. For example 45000 is read from the
// equipment table and 101005 from m_MachaiExSet, while 60000 fits no range and gets 0.
int prizeGradeById(int id) {
    GameConfigData* tables = GameConfigData::getInstance();
    if (in(id, 70000, 89999) || in(id, 91000, 91999)) {
        const tagItemAttrSet* row = tables->m_ItemAttrSet.getDataById(id);
        return row != nullptr ? row->quality : 0;
    }
    if (in(id, 10000, 56999)) {
        const tagEquipAttrSet* row = tables->m_EquipAttrSet.getDataById(id);
        return row != nullptr ? row->quality : 0;
    }
    if (in(id, 8000, 9999)) {
        const tagMinggeSet* row = tables->m_MinggeSet.getDataByIdAndLevel(id, 1);
        return row != nullptr ? row->quality : 0;
    }
    if (in(id, 92000, 98999)) {
        // Grading an id of this range also puts its picture sheet into the frame cache, whether or
        // not the table has a row for it.
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kHenchmanEquipSheet);
        const tagMaChaiEquipSet* row = tables->m_MaChaiEquipSet.getDataById(id);
        return row != nullptr ? row->quality : 0;
    }
    if (in(id, 101000, 101999)) {
        const tagMachaiExSet* row = tables->m_MachaiExSet.getDataById(id);
        return row != nullptr ? row->quality : 0;
    }
    return 0;
}

std::vector<cocos2d::SpriteFrame*> shineFrames() {
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(kShineSheet);
    std::vector<cocos2d::SpriteFrame*> frames;
    // These names count from 01, whereas the stone frames below count from 00.
    for (int i = 1; i <= kShineFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "shilc_%02d.png", i);
        if (cocos2d::SpriteFrame* f = cache->getSpriteFrameByName(name)) frames.push_back(f);
    }
    return frames;
}

// The frames come from the caller, so one list from shineFrames can serve several sprites. With an
// empty list the sprite is still added and returned, but shows no picture.
cocos2d::Sprite* addShine(cocos2d::Node* parent, cocos2d::Vec2 at, const std::vector<cocos2d::SpriteFrame*>& frames) {
    cocos2d::Sprite* shine = cocos2d::Sprite::create();
    shine->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    shine->setPosition(at);
    parent->addChild(shine);
    if (!frames.empty())
        shine->runAction(cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, kShineDelay)));
    return shine;
}

// The turn is relative to the node's present angle and runs until the action is stopped or the
// node is cleaned up. A second call would add another turn on top of the first.
void turnForever(cocos2d::Node* node) {
    node->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(kTurnSeconds, 360.0f)));
}

// The icon's tag must already hold the stone's id, as showPrizeInCell leaves it. Each call adds a
// further sprite, so call it once per icon shown.
void playStoneAnimation(cocos2d::Sprite* icon) {
    if (icon == nullptr) return;
    const tagMinggeSet* row = GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(icon->getTag(), 1);
    if (row == nullptr) return;
    const std::string base = fieldText(row->icon);
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    std::vector<cocos2d::SpriteFrame*> frames;
    for (int i = 0; i < kStoneFrames; ++i) {
        // A row whose icon field reads "a" asks for "a_00.png" up to "a_11.png".
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d.png", i);
        if (cocos2d::SpriteFrame* f = cache->getSpriteFrameByName(base + suffix)) frames.push_back(f);
    }
    cocos2d::Sprite* stone = cocos2d::Sprite::create();
    stone->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // A child's position counts from its parent's lower left corner, so half the size is the
    // centre: (50, 40) for an icon of 100 x 80.
    const cocos2d::Size size = icon->getContentSize();
    stone->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    icon->addChild(stone);
    if (!frames.empty())
        stone->runAction(cocos2d::RepeatForever::create(
            cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, kStoneDelay))));
}

}  // namespace fightNS
