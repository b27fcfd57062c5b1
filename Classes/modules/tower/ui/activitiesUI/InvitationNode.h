#pragma once
#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;

namespace fightNS {

// One listed player of the invitation screen.
struct InvitationData {
    uint64_t playerId = 0;
    std::string name;
    int32_t job = 0;
    int32_t fightingCapacity = 0;
    int32_t level = 0;
};

// A row of the invitation screen: job icon, name, capacity and level; a touch marks it.
class InvitationNode : public cocos2d::Node {
public:
    static InvitationNode* create();
    ~InvitationNode() override;
    bool init() override;

    void bindData(const InvitationData& data);
    void selected();
    void unselected();
    bool isSelected() const { return m_selected; }
    uint64_t getPlayerId() const { return m_playerId; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    uint64_t m_playerId = 0;
    bool m_selected = false;
};

}  // namespace fightNS
