#pragma once
#include "inc/GameScreenAutoAdaptation.h"

// Fits the design size to the director's present window as start-up does. The fitting keeps
// the screen size it measured when it was made, for the whole process: made under another
// test's window (a 64 x 64 drawing test), it would fit every later window wrongly.
inline void fitDesignSize(unsigned int width, unsigned int height) {
    GameScreenAutoAdaptation* fit = GameScreenAutoAdaptation::getInstance();
    *fit = GameScreenAutoAdaptation();
    fit->setLsSize(width, height);
}
