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

namespace cocos2d {
class TouchInjector;
}

// The same plan played by hand on the battle interface (battle screen 0) with injected touches:
// finger 0 holds the joystick 60 points from its rest point towards the monster (moved when the
// direction changes, lifted when none is wanted) and finger 1 holds the attack button
// "normalAttack" while the monster is in reach and alive, lifted otherwise; a press the
// button did not take (a dialog covered it) is lifted and made again.
class HeroTouchScript {
public:
    static constexpr float kStickReach = 60;

    explicit HeroTouchScript(cocos2d::TouchInjector& touches) : m_touches(touches) {}
    // False while the interface, its joystick or its attack button is missing.
    bool steer(fightNS::Entity* hero, fightNS::Entity* monster);
    // Lifts both fingers.
    void release();
    bool attacking() const { return m_attackDown; }

private:
    void holdStick(int sx, int sz);

    cocos2d::TouchInjector& m_touches;
    int m_sx = 0, m_sz = 0;
    bool m_stickDown = false;
    bool m_attackDown = false;
};
