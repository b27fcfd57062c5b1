#pragma once
#include <cstdint>

#include "engine/Node.h"

class EnterFrameCallSystem;

namespace cocos2d {
class Label;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// A speech bubble: a wrapped line of talk in a bubble with a tail below its lower left. A text
// picked from the talk tables shows it; it hides itself on the first frame 5,001 ms or more
// after it was shown. Taken out of the scene it stops its frame callback and being put back
// does not restart it. Main thread only.
class EntityTalkNode : public cocos2d::Node {
public:
    static constexpr uint64_t kShowMs = 5001;

    EntityTalkNode();
    ~EntityTalkNode() override;

    // A line of the talk list row drawn by weight; a missing row or an empty draw changes nothing.
    void setContentText(int talkId);
    // A line of the second talk list; the shown entry's show value, 0 when nothing shows.
    int setContentText2(int talkId);
    void setbgSize(int width, int height);
    void start();
    // Stops only the frame callback.
    void pause() override;
    void onEnterFrame(float dt);
    void reset();

    cocos2d::ui::Scale9Sprite* m_bubble;
    cocos2d::ui::Scale9Sprite* m_tail;
    EnterFrameCallSystem* m_call;
    cocos2d::Label* m_label;
    int m_bubbleWidth = 200;
    uint64_t m_showTime = 0;

private:
    void show(const std::string& text);
};

}  // namespace fightNS
