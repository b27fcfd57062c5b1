#pragma once
#include <cstdint>

namespace cocos2d {
class Node;
}

namespace fightNS {

class Entity;

// The role's live figure on a feature screen: a town figure of the avatar's role file built by
// the entity manager (job -10, camp 0), standing, facing right, at (0, 0) of its parent, with
// no walk check and no ground shadow. A screen keeps one: a new show frees the figure before
// it, and the helper frees its last one when it goes. It never frees a figure the manager has
// already taken back (a scene's end): the figure is looked up by its id first. Main thread only.
class InterfaceFigure {
public:
    InterfaceFigure() = default;
    ~InterfaceFigure();
    InterfaceFigure(const InterfaceFigure&) = delete;
    InterfaceFigure& operator=(const InterfaceFigure&) = delete;

    // Frees the figure held, then builds the avatar's one wearing `wingId` under `parent`;
    // null (logged) without the avatar row, the entity manager or a loadable role file.
    Entity* show(cocos2d::Node* parent, int avatarId, int wingId);
    void free();
    // The figure shown, or null (none, or taken back by the entity manager).
    Entity* entity() const;

private:
    Entity* m_entity = nullptr;
    uint64_t m_id = 0;
};

}  // namespace fightNS
