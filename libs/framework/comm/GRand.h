#pragma once

// The seeded generator of the battle rules: the same seed always gives the same sequence, so
// both ends of a fight roll the same hits. Values run from 0 up to 2^31 / (2^31 - 1), a hair
// above 1. Seed 0 gives 0 forever.
class GRand {
public:
    void setRandSeed(double seed);
    double getRand();

private:
    double m_seed = 0;
    double m_state = 0;
};
