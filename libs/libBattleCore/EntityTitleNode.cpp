/*
 * Builds the title picture once, going from the title's row to its icon frame to a sprite. A
 * missing row or frame ends the work early and leaves getTitleSprite null.
 */
#include "EntityTitleNode.h"

#include <string>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"

namespace fightNS {

EntityTitleNode::EntityTitleNode(int titleId) {
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    const char* sheet = "ui/allplist/DesignationPic.plist";
    // The sheet has to be in the cache before the frame lookup below.
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    const tagPlayerTitleSet* row = GameConfigData::getInstance()->m_PlayerTitleSet.getDataById(titleId);
    if (row == nullptr) return;
    cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(recordText(row->icon));
    if (frame == nullptr) return;
    m_titleSprite = cocos2d::Sprite::createWithSpriteFrame(frame);
    m_titleSprite->setPosition(cocos2d::Vec2(0, 95));
    addChild(m_titleSprite);
}

}  // namespace fightNS
