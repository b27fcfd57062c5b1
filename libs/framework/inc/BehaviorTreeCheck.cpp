#include "inc/BehaviorTreeCheck.h"

#include <vector>

namespace fightNS {
namespace {

using namespace toolData::behavior;

class TreeChecker {
public:
    TreeChecker(const BehaviorsSetD& file, const std::function<bool(int)>& isRegistered)
        : file_(file), isRegistered_(isRegistered) {}

    bool checkRoot(const BehaviorTreeSetD& tree) {
        if (!tree.has_rootnode()) return fail("tree has no root node");
        expanding_.push_back(tree.behaviorid());
        bool ok = checkNode(tree.rootnode(), "root");
        expanding_.pop_back();
        return ok;
    }

    std::string why;

private:
    bool fail(const std::string& reason) {
        if (why.empty()) why = reason;
        return false;
    }

    bool checkAction(const ActionBNodeSetD& node) {
        if (node.nodetype() == kActionBNodeKind && node.excuseid() != 0 && !isRegistered_(node.excuseid()))
            return fail("unregistered action id " + std::to_string(node.excuseid()));
        return true;
    }
    template <class T>
    bool checkAction(const T&) {
        return true;
    }

    // Marks `slot` in `used`; false when it lies outside the child array or is taken.
    bool claim(std::vector<bool>& used, int slot, const char* where) {
        if (slot < 0 || slot >= static_cast<int>(used.size()))
            return fail(std::string("sort index ") + std::to_string(slot) + " outside the children of " + where);
        if (used[slot]) return fail(std::string("two children in slot ") + std::to_string(slot) + " of " + where);
        used[slot] = true;
        return true;
    }

    template <class List>
    bool checkChildren(const List& list, std::vector<bool>& used, const char* where) {
        for (const auto& child : list) {
            if (!claim(used, child.sortidx(), where)) return false;
            if (!checkNode(child, where)) return false;
        }
        return true;
    }

    bool checkReference(const BehaviorBNodeSetD& ref, std::vector<bool>& used, const char* where) {
        const BehaviorTreeSetD* target = nullptr;
        for (const auto& tree : file_.behaviortreesets()) {
            if (tree.behaviorid() == ref.behaviorid()) {
                target = &tree;
                break;
            }
        }
        if (!target) return true;  // nothing is placed for an unknown id
        for (int id : expanding_)
            if (id == ref.behaviorid())
                return fail("sub-behaviour cycle through tree " + std::to_string(ref.behaviorid()));
        if (!claim(used, ref.sortidx(), where)) return false;
        if (!target->has_rootnode()) return fail("referenced tree has no root node");
        expanding_.push_back(ref.behaviorid());
        bool ok = checkNode(target->rootnode(), "sub-behaviour root");
        expanding_.pop_back();
        return ok;
    }

    // Keeps the depth and the size of what is built within kMaxBehaviorTreeDepth and
    // kMaxBehaviorTreeSlots, counting every expansion of a reference.
    struct DepthGuard {
        explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
        ~DepthGuard() { --depth_; }
        int& depth_;
    };

    template <class T>
    bool checkNode(const T& node, const char* /*parent*/) {
        DepthGuard guard(depth_);
        if (depth_ > kMaxBehaviorTreeDepth) return fail("tree nested deeper than " + std::to_string(kMaxBehaviorTreeDepth));
        if (node.nodetype() < kFirstBNodeKind || node.nodetype() > kLastBNodeKind)
            return fail("unknown node kind " + std::to_string(node.nodetype()));
        if (!checkAction(node)) return false;
        if (node.childrencount() < 0) return fail("negative child count");
        slots_ += node.childrencount();
        if (slots_ > kMaxBehaviorTreeSlots)
            return fail("tree holds more than " + std::to_string(kMaxBehaviorTreeSlots) + " child slots");
        std::vector<bool> used(static_cast<size_t>(node.childrencount()), false);
        const char* where = "node";
        if (!checkChildren(node.actionnodes(), used, where) || !checkChildren(node.parallenodes(), used, where) ||
            !checkChildren(node.randomnodes(), used, where) || !checkChildren(node.selectornodes(), used, where) ||
            !checkChildren(node.sequencenods(), used, where) || !checkChildren(node.andnodes(), used, where) ||
            !checkChildren(node.ifnodes(), used, where) || !checkChildren(node.ornodes(), used, where) ||
            !checkChildren(node.truenodes(), used, where) || !checkChildren(node.falsenodes(), used, where))
            return false;
        for (const auto& ref : node.behaviornodes())
            if (!checkReference(ref, used, where)) return false;
        return true;
    }

    const BehaviorsSetD& file_;
    const std::function<bool(int)>& isRegistered_;
    std::vector<int> expanding_;
    int depth_ = 0;
    long long slots_ = 0;
};

}  // namespace

bool checkBehaviorTree(const BehaviorsSetD& file, const BehaviorTreeSetD& tree,
                       const std::function<bool(int)>& isActionRegistered, std::string* why) {
    TreeChecker checker(file, isActionRegistered);
    bool ok = checker.checkRoot(tree);
    if (!ok && why) *why = "behaviour tree \"" + tree.behaviorname() + "\" refused: " + checker.why;
    return ok;
}

}  // namespace fightNS
