#pragma once
#include <string>

#include "comm/PoolItem.h"
#include "engine/Sprite.h"

namespace fightNS {

class GFrameConfigNomal;

// The pooled sprite of every battle picture (entity key-frame images, overlays, after-images,
// map images). Reset for reuse instead of recreated; its program is whatever the last frame
// configuration installed, because a frame change never replaces it.
class GFrame : public cocos2d::Sprite, public PoolItem {
public:
    // An initialised sprite holding one reference of its own (the pool's), already reset.
    GFrame();

    // Does nothing: the configuration's program stays when the frame changes.
    void updateGLProgram() override;

    // Back to the blank state: not used, no parent, the "/cc_2x2_Opacity_image" frame, the
    // normal configuration, white, anchor (0, 0), scale 1, rotation 0, tag 0, visible, opacity
    // 255, blend mode "normal".
    void reset() override;
    // Leaves its parent and gives up its own reference.
    void dispose() override;

    // Makes this sprite the configuration's target and applies it.
    void setFrameConfig(GFrameConfigNomal& config);

    // "normal" (the texture's default), "add", "subtract", "screen", "multiply", "erase";
    // any other name changes nothing.
    void setBlendMode(const std::string& mode);

    // Owners mark the sprites the current frame needs.
    bool m_isUsed = false;

    static constexpr const char* kBlankFrame = "/cc_2x2_Opacity_image";
};

}  // namespace fightNS
