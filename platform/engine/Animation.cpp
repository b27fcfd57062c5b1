/*
 * Turns an action's progress, 0 to 1, into an index in a retained list of sprite frames and shows
 * that frame on the target sprite. An Animate fixes its length when created, but reads the frame
 * list, loop count and restore flag from the shared Animation at each use. Starting clears the
 * remembered index, and updates change the picture only when the index differs.
 */
#include "engine/Animation.h"

#include <cmath>

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace cocos2d {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    auto* a = new Animation();
    for (SpriteFrame* f : frames) {
        if (!f) continue;
        f->retain();
        a->frames_.push_back(f);
    }
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    a->autorelease();
    return a;
}

Animation::~Animation() {
    for (SpriteFrame* f : frames_) f->release();
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->animation_ = animation;
    animation->retain();
    // With 4 frames, 0.1 s and 2 loops this is 0.8 s; a later change to the animation's delay or
    // loops does not alter it.
    a->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    a->autorelease();
    return a;
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update after a start sets a picture.
    shown_ = -1;
    if (originalFrame_) originalFrame_->release();
    originalFrame_ = nullptr;
    // Taken only when it is given back: a repeated animation restarts every loop.
    if (auto* sprite = animation_->getRestoreOriginalFrame() ? dynamic_cast<Sprite*>(target) : nullptr) {
        originalFrame_ = sprite->getSpriteFrame();
        if (originalFrame_) originalFrame_->retain();
    }
}

void Animate::stop() {
    if (animation_->getRestoreOriginalFrame() && originalFrame_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const double frameCount = static_cast<double>(frames.size()) * animation_->getLoops();
    // The last frame stays shown at the very end.
    long index = std::lround(std::floor(t * frameCount + 1e-6));
    if (index >= static_cast<long>(frameCount)) index = static_cast<long>(frameCount) - 1;
    const int inLoop = static_cast<int>(index % static_cast<long>(frames.size()));
    if (inLoop == shown_) return;
    shown_ = inLoop;
    sprite->setSpriteFrame(frames[static_cast<size_t>(inLoop)]);
}

}  // namespace cocos2d
