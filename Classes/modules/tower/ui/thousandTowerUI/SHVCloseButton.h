#pragma once

namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The tower tips' close sprite used as a button. A press within 65 across and 45 up and down
// of it plays the close sound and grows it to 1.1; the release brings it back to 1.0 and
// counts as a close only within 65 across and 35 up and down. The sprite is a node of the
// screen's view, which outlives the button's owner.
class SHVCloseButton {
public:
    void bind(cocos2d::Node* sprite) { m_sprite = sprite; }
    bool press(cocos2d::Touch* touch);
    bool release(cocos2d::Touch* touch);

private:
    cocos2d::Node* m_sprite = nullptr;
};

}  // namespace fightNS
