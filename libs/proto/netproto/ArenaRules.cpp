/*
 * Converts between arena messages and plain values: the fight report is built from attributes, and
 * opponents and history marks are read from list answers and state numbers.
 */
#include "ArenaRules.h"

#include "CompetitiveCompleteRequest.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "ParallelColumns.h"

uint32_t storedArenaPlace(uint32_t rank) { return rank >= 1 && rank <= 5000 ? rank : 0; }

CompetitiveCompleteRequest makeArenaOutcome(bool won, const ArenaFighterAttrs& a) {
    CompetitiveCompleteRequest r;
    r.set_state(won ? 1 : 0);
    // The ids are those of AttrIdDefine: maximum HP, attack, defence, dodge and crit.
    const std::pair<uint32_t, float> attrs[] = {{1, a.maxHp}, {2, a.attack}, {3, a.defence}, {7, a.dodge}, {8, a.crit}};
    for (const auto& [id, value] : attrs) {
        PlayerAttr* p = r.add_attr();
        p->set_id(id);
        p->set_value(value);
    }
    return r;
}

std::optional<uint64_t> heroOpponentId(const CompetitiveNumberListAnswer& answer, int index) {
    if (index < 0 || index >= answer.playerinfo_size()) return std::nullopt;
    return answer.playerinfo(index).playerid();
}

ArenaHistoryMarks arenaHistoryMarks(uint32_t state) {
    switch (state) {
    case 0: return {true, +1, true};
    case 1: return {true, 0, false};
    case 2: return {false, -1, true};
    // State 3 and unknown states share this answer, a loss without a change of place.
    default: return {false, 0, false};
    }
}

std::vector<ArenaOpponent> arenaOpponents(const CompetitiveNumberListAnswer& a) {
    std::vector<ArenaOpponent> out;
    // The entries point into the answer, so it must outlive the returned list.
    for (int i = 0; i < a.playerinfo_size() && i < 3; ++i) out.push_back({&a.playerinfo(i), cellAt(a.playerrank(), i)});
    return out;
}
