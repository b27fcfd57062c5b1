#pragma once

class HijackAnswer;

namespace fightNS {

// Takes a plunder's answer (385) onto the player's own record and acts on its result: the
// result flag, the items (ids and counts paired up to the shorter list), gold and experience,
// and, when `withFighters`, the two henchmen the fight scene stages. Result 0 (lost) and 1
// (won) post 1546 or 1545 when the fight is skipped and otherwise leave the city for the fight
// scene; 24, 25 and 26 show notices 327, 325 and 326; any other result does nothing more. The
// caller releases its screens afterwards.
void takePlunderAnswer(const HijackAnswer& answer, bool skipFight, bool withFighters);

}  // namespace fightNS
