#pragma once

namespace fightNS {
class Entity;
}

// The fixed input script the run and its tests play the hero with, through the same command
// inputs the joystick and the attack button use: walk towards the monster until level with it
// (6 pixels of depth) and within 45 pixels, turn to it, then tap the attack button every tenth
// frame while it lives. `frame` counts the frames of the fight from 0.
void steerHeroTowards(fightNS::Entity* hero, fightNS::Entity* monster, int frame);
// Lets go of the stick and the button.
void releaseHeroControls();
// The hero is level with the monster, near it and facing it: the next frames attack.
bool heroInReach(const fightNS::Entity* hero, const fightNS::Entity* monster);
