/*
 * Blanks a pooled key-frame record for its next use and stores the sprite frame a sheet load
 * delivers.
 */
#include "ImageFrameInfo.h"

namespace fightNS {

void ImageFrameInfo::reset() {
    m_index = 0;
    m_x = m_y = 0;
    m_anchorX = m_anchorY = 0;
    m_layerIndex = 0;
    m_ignoreDir = false;
    m_spriteFrame = nullptr;
    m_path.clear();
}

void ImageFrameInfo::onLoaded(cocos2d::SpriteFrame* frame) {
    m_spriteFrame = frame;
}

}  // namespace fightNS
