#pragma once

namespace fightNS {

// The difficulty factors stage scripts apply to the monsters they create. Callers preset the
// outputs; a missing row leaves them as they are.
class BattleDegreeManager {
public:
    // The expedition pass's level offset added to `level` (never below 20) picks the row of
    // kind x 1000 + that level; its factors and the level are written.
    static void getAnabasisPassDiffi(int passId, int kind, int level, float& hpDegree, float& attackDegree,
                                     float& defenceDegree, int& outLevel);
    // Boss passes keep the presets.
    static void getBossPassDiff(int, int, float&, float&, float&, int&) {}
};

}  // namespace fightNS
