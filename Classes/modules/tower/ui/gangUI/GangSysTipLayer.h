#pragma once
#include "comm/TEventHandle.h"
#include "modules/tower/ui/gangUI/GangPopupLayer.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace fightNS {

// The system guild's modal tips: a figure of the formula table, closed by a touch that begins
// on "close", by its button, or when leaving the guild is confirmed (which also asks for the
// current guild). It removes itself from its parent at the end of its close effect.
class GangSysTipLayer : public GangPopupLayer {
public:
    static constexpr int kFormulaRow = 53;

    static GangSysTipLayer* create();
    ~GangSysTipLayer() override;
    bool init() override;
    void setListener();
    void releaseListener();
    void onClose() { closeLayer(); }

private:
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent*) {}
    void onShengjiClick(TEvent*) { onClose(); }
    void onQuitDone(TEvent* event);

    ViewEvents<GangSysTipLayer> m_events;
    TEventHandle<GangSysTipLayer> m_quitDone{this, &GangSysTipLayer::onQuitDone};
};

}  // namespace fightNS
