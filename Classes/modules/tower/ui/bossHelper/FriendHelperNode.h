#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"

class EnterFrameCallSystem;
class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// One helper's card from "ui/ChallengeBoss/FriendHelpNode.ccbi" under the given parent. A helper
// that helped within the last 72,000 seconds cools down and costs the diamonds of its help
// number (1 to 3); the card counts down each frame and turns free at zero by itself. Each card
// hears the cool-down answer 389 on its own and stops hearing it when destroyed.
class FriendHelperNode {
public:
    static constexpr int kCoolDown = 72000;
    static constexpr int kCoolDownAnswer = 389;

    explicit FriendHelperNode(cocos2d::Node* parent);
    ~FriendHelperNode();
    FriendHelperNode(const FriendHelperNode&) = delete;
    FriendHelperNode& operator=(const FriendHelperNode&) = delete;

    // Fills the card from the helper list's entry at that index.
    void initFriendData(int index);
    void initRobotData(int job);
    void initCdTime(int helperTs, int helperCount);
    static std::string convertTimeFormat(int seconds);
    void setPostion(cocos2d::Vec2 at);
    int getDiamond() const { return m_cost; }
    uint64_t getFriendId() const { return m_id; }
    int getHelpCount() const { return m_helpNumber; }
    void setFriendState(unsigned state) { m_state = state; }
    void playTimeCoolDown(float dt);
    void onCoolDownAnswer(TEvent* event);

    GUINode* root() const { return m_root; }
    cocos2d::Node* node(const char* name) const;
    bool isCounting() const;

private:
    void showStatus();

    HeldRef<GUINode> m_root;
    EnterFrameCallSystem* m_ticker = nullptr;
    uint64_t m_id = 0;
    int m_cost = 0;
    int m_helpNumber = 0;
    int m_lastHelp = 0;
    unsigned m_state = 0;
    TEventHandle<FriendHelperNode> m_answer{this, &FriendHelperNode::onCoolDownAnswer};
};

}  // namespace fightNS
