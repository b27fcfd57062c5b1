#pragma once
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Ref.h"

namespace cocos2d {

class Sprite;
class SpriteFrame;

// Frames shown one after another, each for `delayPerUnit` seconds, `loops` times over;
// with restoreOriginalFrame the sprite gets back the frame it had before. Frames are retained.
class Animation : public Ref {
public:
    // Autoreleased; null frames are left out.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned int loops = 1);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // One loop.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

private:
    std::vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an animation on a sprite over loops x frames x delay seconds; frame i of a loop shows
// from i x delay. When it ends or is stopped, a restoring animation puts the first frame back.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_; }

private:
    Animation* animation_ = nullptr;  // retained
    SpriteFrame* originalFrame_ = nullptr;  // retained while running
    int shown_ = -1;
};

}  // namespace cocos2d
