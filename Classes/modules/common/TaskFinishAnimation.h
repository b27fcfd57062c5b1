#pragma once
#include "engine/Node.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The quest-complete stamp: "ui/TaskInterface/taskFinish.png" at the centre of the visible
// area, invisible until played. A play sounds effect 36 and stamps it: from scale 2.0 and
// opacity 122 to 1.5 in 0.1 s, to 0.8 while fading in in 0.05 s, a shake (-12, +8, back, each
// 0.02 s), then a fade-out in 2 s. Playing again restarts it.
class TaskFinishAnimation : public cocos2d::Node {
public:
    // Autoreleased.
    static TaskFinishAnimation* create();
    bool init() override;
    void play();
    cocos2d::Sprite* getStamp() const { return m_stamp; }

private:
    cocos2d::Sprite* m_stamp = nullptr;  // a child
};

}  // namespace fightNS
