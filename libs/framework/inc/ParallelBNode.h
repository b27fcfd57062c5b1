#pragma once
#include <cstddef>
#include <vector>

#include "inc/BaseBehaviourNode.h"

// Starts every child in slot order within one call. Reports once per run: failure as soon as a
// child fails, after interrupting the children still running; success when every child has
// succeeded. An interrupt reaches every running child. Without children it never reports.
class ParallelBNode : public BaseBNode {
public:
    static ParallelBNode* create();

    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;
    void exit() override;

private:
    void interruptRunning();
    void reportOnce(BNodeState state);

    int m_finished = 0;
    bool m_reported = false;
    std::vector<bool> m_childRunning;
};
