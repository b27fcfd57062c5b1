#pragma once
#include <string>

#include "comm/PoolItem.h"

class TEventDispathcher;

namespace cocos2d {
class SpriteFrame;
}

namespace fightNS {

// One map image: placement, scale, alpha, blend mode and, once loaded, its sprite frame. When
// the frame arrives the record dispatches 2000001 with itself as data on its own dispatcher.
class ImageMapInfo : public PoolItem {
public:
    static constexpr int kLoadedEvent = 2000001;

    ImageMapInfo();
    ~ImageMapInfo() override;

    // Clears the values and the frame and removes every listener of its dispatcher.
    void reset() override;
    void onLoaded(cocos2d::SpriteFrame* frame);

    int m_id = 0;
    int m_orderIndex = 0;
    float m_scaleX = 0, m_scaleY = 0;
    float m_x = 0, m_y = 0;
    float m_alpha = 0;
    std::string m_blendMode;
    std::string m_path;
    TEventDispathcher* m_events = nullptr;
    cocos2d::SpriteFrame* m_spriteFrame = nullptr;
};

}  // namespace fightNS
