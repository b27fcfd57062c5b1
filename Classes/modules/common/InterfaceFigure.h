#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {
class Node;
}

namespace fightNS {

class Entity;

// The role's live figure on a feature screen: a town figure of the avatar's role file built by
// the entity manager (job -10, camp 0), standing, at (0, 0) of its parent, with no walk check
// and no ground shadow; it faces right, unshadowed and in its own costume unless the screen's look says otherwise. A screen keeps one: a new show frees the figure before
// it, and the helper frees its last one when it goes. It never frees a figure the manager has
// already taken back (a scene's end), even once the pool has handed the same entity out again
// under the same id: the figure must still be in the list under its id and hang where it was
// put (under the parent while that lives). Main thread only.
class InterfaceFigure {
public:
    InterfaceFigure() = default;
    ~InterfaceFigure();
    InterfaceFigure(const InterfaceFigure&) = delete;
    InterfaceFigure& operator=(const InterfaceFigure&) = delete;

    // How the screen shows its figure. `commonOnly` loads only the role's common parts whatever
    // the scene; otherwise the running scene decides (the town's common parts in town).
    struct Look {
        bool faceRight = true;
        bool commonOnly = false;
        bool shadow = false;
        int costumeId = 0;  // a costume put on when above 0
    };

    // Frees the figure held, then builds the avatar's one wearing `wingId` (0: none) under
    // `parent`; null (logged) without the avatar row, the entity manager or a loadable role file.
    Entity* show(cocos2d::Node* parent, int avatarId, int wingId, Look look);
    // The same from a role file ("role/<model>.mobile") the screen has already named.
    Entity* showRole(cocos2d::Node* parent, const std::string& roleFile, int wingId, Look look);
    Entity* show(cocos2d::Node* parent, int avatarId, int wingId) { return show(parent, avatarId, wingId, Look{}); }
    void free();
    // The figure shown, or null (none, or taken back by the entity manager).
    Entity* entity() const;

private:
    Entity* m_entity = nullptr;
    uint64_t m_id = 0;
    cocos2d::Node* m_parent = nullptr;  // compared only while m_parentLife holds
    std::weak_ptr<const void> m_parentLife;
};

}  // namespace fightNS
