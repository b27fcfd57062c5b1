#pragma once
#include "comm/TEventHandle.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangPopupLayer.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {

// The guild's four buildings with their levels, the player's contribution and diamonds. The
// guild hall and the boxing hall open their upgrade detail above it; the store and the
// territory show the main screen's not-open dialog. The first overview ever made names the
// buildings from its labels. It refreshes on 1502 and closes on a touch down in "close".
class GangUpdateLayer : public GangPopupLayer {
public:
    static GangUpdateLayer* create() { return createGangPopup<GangUpdateLayer>(); }
    ~GangUpdateLayer() override;
    bool init() override;
    void onEnter() override;

    void onDataAns(TEvent* event = nullptr);
    void gotoUpdateDetailLayer(GangConstructionEnum kind);
    void onCloseClicked(TEvent* event = nullptr);

private:
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent*) {}
    void onGangUpdateClicked(TEvent*) { gotoUpdateDetailLayer(CONS_GANG); }
    void onGangSchoolClicked(TEvent*) { gotoUpdateDetailLayer(CONS_SCHOOL); }
    void onGangStoreClicked(TEvent*);
    void onGangAreaClicked(TEvent* event) { onGangStoreClicked(event); }

    ViewEvents<GangUpdateLayer> m_events;
    TEventHandle<GangUpdateLayer> m_refresh{this, &GangUpdateLayer::onDataAns};
};

}  // namespace fightNS
