#pragma once
#include <vector>

namespace fightNS {

// The lottery-wheel event's data in its least form: the draw records the wheel's screens read,
// emptied when a new event starts. The wheel's own answers fill it once its screens exist.
class ZhuanzhuanManage {
public:
    void clear() { records_.clear(); }
    const std::vector<int>& records() const { return records_; }

private:
    std::vector<int> records_;
};

}  // namespace fightNS
