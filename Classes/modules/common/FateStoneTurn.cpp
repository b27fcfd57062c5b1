/*
 * Builds a looping frame animation from a table row's icon name and hangs it on the given icon; a
 * full set of twelve frames takes 0.72 s a round.
 */
#include "modules/common/FateStoneTurn.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Repeat.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {

cocos2d::Sprite* playFateStoneTurn(cocos2d::Sprite* icon, int stoneId) {
    if (icon == nullptr) return nullptr;
    const tagMinggeSet* stone = GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(stoneId, 1);
    if (stone == nullptr) return nullptr;
    const std::string base = fieldText(stone->icon);
    std::vector<cocos2d::SpriteFrame*> frames;
    char name[160];
    for (int k = 0; k < 12; ++k) {
        // The index is padded to two digits: base "stone" with k = 3 gives "stone_03.png". A name
        // longer than 159 characters is cut to fit.
        std::snprintf(name, sizeof(name), "%s_%02d.png", base.c_str(), k);
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            frames.push_back(f);
    }
    if (frames.empty()) return nullptr;
    cocos2d::Sprite* turning = cocos2d::Sprite::create();
    turning->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // A child's position counts from its parent's lower left corner, so half the size is the
    // centre: an 80 x 60 icon gives (40, 30).
    const cocos2d::Size s = icon->getContentSize();
    turning->setPosition(s.width / 2, s.height / 2);
    turning->runAction(
        cocos2d::RepeatForever::create(cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, 0.06f))));
    icon->addChild(turning);
    return turning;
}

}  // namespace fightNS
