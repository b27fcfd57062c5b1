#pragma once
#include <sys/types.h>

#include "engine/Node.h"

namespace cocos2d {
namespace extension {

// One row of a TableView; the table reuses cells that scroll out of sight.
class TableViewCell : public Node {
public:
    static const ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();
    TableViewCell() = default;

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    // Forgets its row; it is waiting to be reused.
    void reset() { idx_ = INVALID_INDEX; }

private:
    ssize_t idx_ = INVALID_INDEX;
};

}  // namespace extension
}  // namespace cocos2d
