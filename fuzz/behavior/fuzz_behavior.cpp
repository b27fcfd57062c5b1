// Arbitrary bytes as a behaviour-tree file: every tree the check accepts is built, run a few
// frames, restarted, interrupted and stopped. Nothing may read outside a node's child array,
// touch a released node or report into a parent that moved on, whatever the file holds.
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BehaviorTreeData.pb.h"
#include "ToolDataFile.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "inc/BehaviorManager.h"
#include "inc/BehaviorTreeCheck.h"

namespace {

using namespace toolData::behavior;

// Ends as its parameters say: int "frames" (0 ends in onEnter, at most 8), int "fail" (1 fails),
// int "waits" (1 never ends on its own), int "twice" (1 reports its end a second time).
class FuzzAction : public BehaviorAction {
public:
    static BehaviorAction* create() {
        auto* action = new FuzzAction();
        action->autorelease();
        return action;
    }
    void onEnter() override {
        int frames = 0, fail = 0, waits = 0, twice = 0;
        getParam("frames", frames);
        getParam("fail", fail);
        getParam("waits", waits);
        getParam("twice", twice);
        left_ = std::clamp(frames, 0, 8);
        state_ = fail == 1 ? BNodeState::Failure : BNodeState::Success;
        waits_ = waits == 1;
        twice_ = twice == 1;
        if (!waits_ && left_ == 0) finish();
    }
    void onEnterFrame(float) override {
        if (!waits_ && --left_ <= 0) finish();
    }
    void onExit() override {}

private:
    // The first report may end the tree and release this action: read the flag before it.
    void finish() {
        const bool again = twice_;
        const BNodeState state = state_;
        if (again) retain();
        endWith(state);
        if (again) {
            endWith(state);
            release();
        }
    }
    int left_ = 0;
    bool waits_ = false;
    bool twice_ = false;
    BNodeState state_ = BNodeState::Success;
};

// Action ids as the two families number them, and small ones a mutation reaches easily.
constexpr int kActionIds[] = {1, 2, 3, 100001, 100002, 100004};

class FuzzManager : public fightNS::BehaviorManager {
public:
    explicit FuzzManager(const BehaviorsSetD& file) : file_(file) {
        for (int id : kActionIds) registerAction(id, FuzzAction::create);
    }
    void praseBehaviorNode(const BehaviorBNodeSetD& reference, BaseBNode* parent) override {
        attachReference(file_, reference, parent);
    }
    BaseBNode* byName(const std::string& name) { return buildTreeByName(file_, name); }

private:
    const BehaviorsSetD& file_;
};

constexpr int kMostTrees = 8;

void frames(int n) {
    // The manager exists once a first action has asked for its per-frame call.
    EnterFrameManager* manager = EnterFrameManager::getInstance();
    if (manager == nullptr) return;
    for (int i = 0; i < n; ++i) manager->update(1.0f / 30.0f);
}

void settle() {
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    TEventManager::getInstance()->update(0);
}

void runTree(FuzzManager& manager, BaseBNode* root) {
    if (root == nullptr) return;
    ExcuseNode& runner = manager.getExcuseNode();
    runner.start(&manager.getBehaviorTarget(), root);
    frames(4);
    runner.restart();
    frames(2);
    runner.exit();
    frames(1);
    runner.restart();
    frames(1);
    runner.stop();
    settle();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused trees log their reason; the fuzzer reports on stderr.
    cocos2d::setLogQuiet(true);
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BehaviorsSetD file;
    if (toolData::parseToolData(data, size, file) != toolData::ReadResult::Ok) return 0;
    std::srand(1);  // Random nodes draw from the shared generator: the same input runs the same way
    FuzzManager manager(file);
    const auto registered = [&manager](int id) { return manager.isActionRegistered(id); };
    int tried = 0;
    for (const BehaviorTreeSetD& tree : file.behaviortreesets()) {
        if (++tried > kMostTrees) break;
        if (!fightNS::checkBehaviorTree(file, tree, registered)) continue;
        runTree(manager, manager.parseNode(tree.rootnode(), nullptr));
        runTree(manager, manager.byName(tree.behaviorname()));
    }
    settle();
    return 0;
}
