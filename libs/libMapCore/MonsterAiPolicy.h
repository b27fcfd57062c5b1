#pragma once
#include <set>

namespace fightNS {

// The monster AI's memory of one fighter.
class MonsterAiPolicy {
public:
    // Sets a fight flag.
    void addStateBuff(int flag) { m_stateBuffs.insert(flag); }
    bool isHaveStateBuff(int flag) const { return m_stateBuffs.count(flag) != 0; }
    // The job whose AI the fighter follows.
    void setJob(int job) { m_job = job; }
    int getJob() const { return m_job; }

    std::set<int> m_stateBuffs;
    int m_job = 0;
};

}  // namespace fightNS
