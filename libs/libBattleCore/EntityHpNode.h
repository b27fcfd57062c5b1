#pragma once
#include "engine/Node.h"

namespace cocos2d {
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// A fighter's health bar: a bar over a background two points wider, 100 points wide. Values
// are stored by setCurHp and setMaxHp and drawn by updateHpUi; nothing clamps the ratio, so a
// current HP above the maximum draws past the background. Main thread only.
class EntityHpNode : public cocos2d::Node {
public:
    // Green for the fighters of camp 1, the red monster bar otherwise.
    explicit EntityHpNode(bool green);

    void setHpWidth(int width);
    void setMaxHp(float max) { m_maxHp = max; }
    void setCurHp(int cur) { m_curHp = cur; }
    // A share below one point still draws one point; none hides the bar.
    void updateHpUi();

    bool isGreen() const { return m_green; }
    cocos2d::ui::Scale9Sprite* getBar() const { return m_bar; }
    cocos2d::ui::Scale9Sprite* getBackground() const { return m_background; }

    cocos2d::ui::Scale9Sprite* m_bar;
    cocos2d::ui::Scale9Sprite* m_background;
    int m_hpWidth = 100;
    int m_curHp = 100;
    float m_maxHp = 100;

private:
    bool m_green;
};

}  // namespace fightNS
