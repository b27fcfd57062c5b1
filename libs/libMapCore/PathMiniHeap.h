#pragma once
#include <vector>

#include "NodePos.h"

namespace fightNS {

// Point storage of the path search, sized once at construction. Only the first two slots
// are used: the two points of a straight path.
class PathMiniHeap {
public:
    static constexpr int kCapacity = 1024;

    PathMiniHeap() : points_(kCapacity) {}

    void clear() { count_ = 0; }
    void push(const NodePos& pos) {
        if (count_ < kCapacity) points_[count_++] = pos;
    }
    int size() const { return count_; }
    const NodePos& at(int i) const { return points_[i]; }

private:
    std::vector<NodePos> points_;
    int count_ = 0;
};

}  // namespace fightNS
