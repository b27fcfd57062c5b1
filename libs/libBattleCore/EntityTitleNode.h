#pragma once
#include "engine/Node.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The title picture over a fighter's name, at (0, 95); empty when the title has no row or its
// picture is not in the title sheet.
class EntityTitleNode : public cocos2d::Node {
public:
    explicit EntityTitleNode(int titleId);

    cocos2d::Sprite* getTitleSprite() const { return m_titleSprite; }

private:
    cocos2d::Sprite* m_titleSprite = nullptr;
};

}  // namespace fightNS
