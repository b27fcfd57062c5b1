/*
 * Steps a double through a multiply, a modulo and a fold on each draw; seed 1 gives state 32719 *
 * 2 = 65438, returned divided by 2^31 - 1.
 */
#include "comm/GRand.h"

#include <cmath>

void GRand::setRandSeed(double seed) {
    m_seed = seed;
    m_state = seed;
}

double GRand::getRand() {
    const double m = 2147483648.0;
    const double d = std::fmod(m_state * 32719.0, m - 1.0);
    m_state = d <= m / 2.0 ? 2.0 * d : 2.0 * (m - d) + 1.0;
    return m_state / (m - 1.0);
}
