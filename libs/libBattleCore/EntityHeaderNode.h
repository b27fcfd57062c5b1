#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"

namespace fightNS {

// The name, VIP badge and title over a fighter. This one keeps what it was told; the battle
// interface's own node draws it.
class EntityHeaderNode : public cocos2d::Node {
public:
    virtual void setNameText(const std::string& name, const cocos2d::Color3B& colour) {
        m_name = name;
        m_colour = colour;
    }
    virtual void setVipLevel(int level) { m_vipLevel = level; }
    // 0 removes the title.
    virtual void setTitle(int titleId) { m_titleId = titleId; }
    virtual void updateVipPos() { ++m_layouts; }
    virtual void reset() {
        m_name.clear();
        m_colour = cocos2d::Color3B(255, 255, 255);
        m_vipLevel = m_titleId = m_layouts = 0;
    }

    std::string m_name;
    cocos2d::Color3B m_colour = cocos2d::Color3B(255, 255, 255);
    int m_vipLevel = 0;
    int m_titleId = 0;
    int m_layouts = 0;
};

}  // namespace fightNS
