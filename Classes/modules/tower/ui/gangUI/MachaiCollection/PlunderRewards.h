#pragma once

namespace fightNS {

class MCHijackSuccessMediator;
class PlayerMyself;

// Fills the plunder-won panel from the player's plunder data: the first plunder fighter (0
// without one) and, while formula constant 18 exists, the gold (83300), the plunder tokens
// (83309, its byte-44 value cut to a whole number), the items won in order, and the experience.
void fillPlunderWonPanel(MCHijackSuccessMediator& panel, const PlayerMyself& player);

}  // namespace fightNS
