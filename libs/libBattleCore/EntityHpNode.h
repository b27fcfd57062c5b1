#pragma once
#include "engine/Node.h"

namespace fightNS {

// A fighter's HP bar; the style flag marks the bar of camp 1. This one keeps what it was told.
class EntityHpNode : public cocos2d::Node {
public:
    explicit EntityHpNode(bool style) : m_style(style) {}
    virtual void setCurHp(float hp) { m_curHp = hp; }
    virtual void setMaxHp(float max) { m_maxHp = max; }
    virtual void updateHpUi() { ++m_redraws; }

    bool m_style;
    float m_curHp = 0;
    float m_maxHp = 0;
    int m_redraws = 0;
};

}  // namespace fightNS
