#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

// Shows the count-down on local message 638 (again on every 638, from the new time) and, on the
// first frame at least 3,101 ms of server time after the last show, releases battle screen 25
// whatever the length of its animation.
class PVPCountingController : public CControler {
public:
    static constexpr int kShowMessage = 638;
    static constexpr uint64_t kShowMs = 3101;

    PVPCountingController() = default;
    ~PVPCountingController() override;

    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void onPlayAnimation(float dt);

private:
    EnterFrameCallSystem* m_call = nullptr;
    uint64_t m_showTime = 0;
    TEventHandle<PVPCountingController> m_showHandle{this, &PVPCountingController::onShow};
};

}  // namespace fightNS
