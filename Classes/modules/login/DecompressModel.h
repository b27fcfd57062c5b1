#pragma once
#include "inc/CModle.h"

class EnterFrameCallSystem;

namespace fightNS {

// Starts the unpacking thread and polls its progress each frame: -2 stores "isResUnZip"
// false and shows the error box (text 395, "Error"), 100 stores true, posts local message 16
// and hides the screen; anything else moves the bar. Either end pauses the polling.
class DecompressModel : public CModle {
public:
    static constexpr int kMsgDone = 16;
    static constexpr int kErrorText = 395;

    DecompressModel();
    ~DecompressModel() override;
    void inited() override;

    void startDeCompress();
    void onDeCompressDone();
    void checkProgress(float dt);

private:
    EnterFrameCallSystem* m_call = nullptr;
};

}  // namespace fightNS
