#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace fightNS {

class Entity;

// The own fighter: the first entity of the battle's entity manager, or null without one.
Entity* ownFighter();

// The figures result screens report of the own fighter, as attribute id and value in the
// order the server reads them: 1 current HP, 2 attack, 3 defence, 7 dodge, 8 critical.
// Empty without a fighter.
std::vector<std::pair<uint32_t, float>> fighterFigures();

// The player's HP as a share of the maximum in percent, as the result screens rate it: current
// HP (below 0 counts as 0) x 100 over the maximum taken as an unsigned whole number, worked out
// in 64 bits so any health keeps its share. A maximum below 1 has no share (0); one that is no
// unsigned whole number (not finite, negative, 2^32 or more) is refused with a line and gives 0.
int healthShare(int hp, float maxHp);

// The whole seconds the battle's limit timer ran (fixed once 622 stopped it); 0 without one.
unsigned int battleFightSeconds();

// Appends the figures to a message's repeated PlayerAttr field (any message with add_attr()).
template <class Message>
void addFighterFigures(Message& message) {
    for (const auto& figure : fighterFigures()) {
        auto* attr = message.add_attr();
        attr->set_id(figure.first);
        attr->set_value(figure.second);
    }
}

}  // namespace fightNS
