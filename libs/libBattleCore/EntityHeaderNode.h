#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class EntityTitleNode;

// The name over a fighter, with its VIP badge and level to the name's left and its title
// picture above. Setting the VIP level moves nothing: updateVipPos lays the group out and
// hides it for level 0. Main thread only.
class EntityHeaderNode : public cocos2d::Node {
public:
    EntityHeaderNode();
    ~EntityHeaderNode() override;

    void setNameText(const std::string& name, const cocos2d::Color3B& colour);
    void setNameText(const std::string& name);
    void setVipLevel(int level);
    void updateVipPos();
    // 0 removes the title.
    void setTitle(int titleId);
    // No title, VIP level 0, badge and level hidden, nothing a screen hung on it; the name stays.
    void reset();

    cocos2d::Label* m_nameLabel;
    cocos2d::Label* m_vipLevelLabel;
    cocos2d::Sprite* m_vipBadge;
    EntityTitleNode* m_titleNode = nullptr;
    int m_vipLevel = 0;

private:
    void removeTitle();
};

}  // namespace fightNS
