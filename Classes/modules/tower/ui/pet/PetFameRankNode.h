#pragma once
#include <cstdint>

#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUINode;
class RenownRankData;

namespace fightNS {

// One ranked player of the renown ranking: a medal for ranks 1 to 3 or the number, job icon,
// name, renown, level, capacity and up to three reward items; the player's own row is green.
class PetFameRankNode : public cocos2d::Node {
public:
    static constexpr int kSlots = 3;

    static PetFameRankNode* create();
    bool init() override;

    void bindData(const RenownRankData& entry);
    void setMyselfColor();
    void clear();

    cocos2d::Node* node(const char* name) const;
    uint64_t getPlayerId() const { return m_playerId; }

private:
    HeldRef<GUINode> m_view;
    uint64_t m_playerId = 0;
};

}  // namespace fightNS
