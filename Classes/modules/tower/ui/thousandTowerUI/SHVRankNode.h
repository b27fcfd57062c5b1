#pragma once
#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankData.h"

class GUINode;

namespace fightNS {

// One row of the tower ranking: medal or place, head icon of the job, name (in the score's
// colour for the player's own row), level, VIP level, score and floor reached. It keeps the
// player id for a tap.
class SHVRankNode : public cocos2d::Node {
public:
    static SHVRankNode* create();
    ~SHVRankNode() override;
    bool init() override;

    void bindData(const SHVRankData& record);
    // The medal frame of places 1 to 3; any other place gets the first one.
    static std::string getRankNum(int place);
    uint64_t getPlayerId() const { return m_playerId; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    uint64_t m_playerId = 0;
};

}  // namespace fightNS
