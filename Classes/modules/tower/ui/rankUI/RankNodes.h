#pragma once
#include <cstdint>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/rankUI/RankInfoData.h"

class GUINode;

namespace fightNS {

// A ranking's tab: its name twice (plain and lit) over a background that says whether it is
// the one shown.
class RankMenuNode : public cocos2d::Node {
public:
    static RankMenuNode* create();
    bool init() override;

    void bindData(int type);
    void selected();
    void unselected();
    int getRankType() const { return m_type; }
    cocos2d::Node* named(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    int m_type = 0;
};

// A row of the leaderboard: rank badge or number, job icon, name, guild, value.
class RankNode : public cocos2d::Node {
public:
    static RankNode* create();
    bool init() override;

    void bindData(const RankInfoData& data);
    void clear();
    void setMyselfColor();
    void selected();
    void unselected();
    uint64_t getPlayer() const { return m_playerId; }
    cocos2d::Node* named(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    uint64_t m_playerId = 0;
};

}  // namespace fightNS
