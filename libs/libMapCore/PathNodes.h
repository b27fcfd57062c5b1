#pragma once
#include <cstddef>
#include <list>

#include "engine/Types.h"

namespace fightNS {

// The path searches and the walks along their paths share one list of spare nodes: a search
// takes its points' nodes from it, a walk gives back the nodes of the points it passes, and a
// path dropped gives back all of them. Monsters and walkers search and walk paths all through
// a fight or a town; the heap is asked only when more points are held at once than ever
// before. Main thread only. Under the address checker no node is kept.
namespace path_nodes {

using Path = std::list<cocos2d::Vec2>;

void pushFront(Path& path, const cocos2d::Vec2& point);
// The first point goes (the path is not empty).
void popFront(Path& path);
void clear(Path& path);
// `count` points, as std::list::resize gives them (new ones are zero).
void resize(Path& path, size_t count);

}  // namespace path_nodes
}  // namespace fightNS
