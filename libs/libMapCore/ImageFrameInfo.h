#pragma once
#include <string>

#include "comm/PoolItem.h"

namespace cocos2d {
class SpriteFrame;
}

namespace fightNS {

// What the act player needs of one key-frame image: where it sits, its anchor, its layer and,
// once its sheet is loaded, its sprite frame (null until then, and for ever when no sheet
// holds it: users draw nothing for it).
class ImageFrameInfo : public PoolItem {
public:
    void reset() override;
    void onLoaded(cocos2d::SpriteFrame* frame);

    int m_index = 0;
    float m_x = 0, m_y = 0;
    float m_anchorX = 0, m_anchorY = 0;
    int m_layerIndex = 0;
    bool m_ignoreDir = false;
    cocos2d::SpriteFrame* m_spriteFrame = nullptr;
    std::string m_path;
};

}  // namespace fightNS
