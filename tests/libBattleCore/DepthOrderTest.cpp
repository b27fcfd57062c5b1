/*
 * Compares fightNS::setDepthOrder with the engine's own setLocalZOrder. Each case builds two equal
 * families of siblings, moves the same child in both, one by each way, and expects the same names
 * and depths in the same order. A node without a parent is tried on its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DepthOrder.h"
#include "engine/Node.h"

namespace {

// Four siblings "a" .. "d" at depths 1, 2, 2, 3, re-placed one at a time; the order and depths
// must be those the engine's own re-sort gives.
struct DepthCase {
    const char* name;
    int child;
    int z;
};

// The parent is retained because create() hands out an autoreleased node; the children live
// through the parent. children_ keeps the order of adding, so child(1) is still "b" after the
// parent's list has been rearranged.
class Siblings {
public:
    Siblings() : parent_(cocos2d::Node::create()) {
        parent_->retain();
        const int depths[] = {1, 2, 2, 3};
        for (int i = 0; i < 4; ++i) {
            cocos2d::Node* child = cocos2d::Node::create();
            child->setName(std::string(1, static_cast<char>('a' + i)));
            parent_->addChild(child, depths[i]);
            children_.push_back(child);
        }
    }
    ~Siblings() { parent_->release(); }
    cocos2d::Node* child(int i) const { return children_[static_cast<size_t>(i)]; }
    // "name:z" of each child in the parent's order.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const cocos2d::Node* n : parent_->getChildren()) out.push_back(n->getName() + ":" + std::to_string(n->getLocalZOrder()));
        return out;
    }

private:
    cocos2d::Node* parent_;
    std::vector<cocos2d::Node*> children_;
};

class DepthOrder : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DepthOrder, LeavesTheSiblingsAsTheEnginesReSortDoes) {
    Siblings ours, engines;
    fightNS::setDepthOrder(ours.child(GetParam().child), GetParam().z);
    engines.child(GetParam().child)->setLocalZOrder(GetParam().z);
    EXPECT_EQ(ours.order(), engines.order());
}

// The two middle siblings share depth 2, so asking for 2 again tries the order among equals, and
// moving "a" there tries joining them. Depths 0 and 9 lie outside the others, 1 to 3.
INSTANTIATE_TEST_SUITE_P(Cases, DepthOrder, ::testing::Values(
    DepthCase{"aloneAtItsDepth", 0, 1},
    DepthCase{"lastOfItsEquals", 2, 2},
    DepthCase{"firstOfItsEqualsGoesBehindThem", 1, 2},
    DepthCase{"lastOfAll", 3, 3},
    DepthCase{"toADepthOfOthers", 0, 2},
    DepthCase{"toTheFront", 3, 0},
    DepthCase{"toTheBack", 0, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// With no siblings to arrange, only the depth itself can be checked.
TEST(DepthOrderWithoutParent, KeepsTheDepthForWhenItIsAdded) {
    cocos2d::Node* node = cocos2d::Node::create();
    node->retain();
    fightNS::setDepthOrder(node, 7);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    node->release();
}

}  // namespace
