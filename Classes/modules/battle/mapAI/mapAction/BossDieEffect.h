#pragma once
#include <functional>

class TEvent;

namespace fightNS {

// The slow-motion boss death: the play rate drops to 0.1, the effect "role/BossDieEffect.anm"
// plays at the centre of the view over the battle's root layer (z-order 1000) and the limit
// timer is paused (642 true); when the effect ends (its event 14) the rate is 1 again, the
// effect leaves and the finish callback, when set, is called. One for the process; it holds
// only the callback of its latest user, who clears it when it stops waiting.
class BossDieEffect {
public:
    static constexpr int kEffectEnded = 14;
    static constexpr int kPauseLimitTimer = 642;
    static constexpr int kEffectZ = 1000;

    static BossDieEffect* getInstance();

    void play(bool slowMotion);
    void setFinishCallback(std::function<void()> callback) { m_finish = std::move(callback); }
    void clearFinishCallback() { m_finish = nullptr; }
    bool hasFinishCallback() const { return static_cast<bool>(m_finish); }

    void onEffectEnded(TEvent* event);

private:
    std::function<void()> m_finish;
};

}  // namespace fightNS
