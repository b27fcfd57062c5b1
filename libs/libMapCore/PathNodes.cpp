#include "PathNodes.h"

#include <iterator>

#include "comm/HeapChecked.h"

namespace fightNS {
namespace path_nodes {

#ifdef GAME_CHUNKS_POISON
// Every node is the heap's, so a point read after its node went is reported.
void pushFront(Path& path, const cocos2d::Vec2& point) { path.push_front(point); }
void popFront(Path& path) { path.pop_front(); }
void clear(Path& path) { path.clear(); }
void resize(Path& path, size_t count) { path.resize(count); }
#else
namespace {

// Never destroyed: a path of a static may be dropped while the program ends.
Path& spare() {
    static Path* nodes = new Path();
    return *nodes;
}

}  // namespace

void pushFront(Path& path, const cocos2d::Vec2& point) {
    Path& nodes = spare();
    if (nodes.empty()) {
        path.push_front(point);
        return;
    }
    path.splice(path.begin(), nodes, nodes.begin());
    path.front() = point;
}

void popFront(Path& path) { spare().splice(spare().begin(), path, path.begin()); }

void clear(Path& path) { spare().splice(spare().begin(), path); }

void resize(Path& path, size_t count) {
    while (path.size() > count) spare().splice(spare().begin(), path, std::prev(path.end()));
    while (path.size() < count) {
        Path& nodes = spare();
        if (nodes.empty()) {
            path.emplace_back();
        } else {
            path.splice(path.end(), nodes, nodes.begin());
            path.back() = cocos2d::Vec2();
        }
    }
}

#endif

}  // namespace path_nodes
}  // namespace fightNS
