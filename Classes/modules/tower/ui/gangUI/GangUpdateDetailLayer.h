#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangPopupLayer.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {

// The upgrade of one building (the guild hall, 322, or the boxing hall, 701): its picture,
// name and level, what rising to the next level costs against the guild's funds, the next
// level's description, and the button, or "full" at the highest level. The overview adds it
// above itself. It closes on a touch down in "close" and when its own upgrade succeeds.
class GangUpdateDetailLayer : public GangPopupLayer {
public:
    static GangUpdateDetailLayer* create(GangConstructionEnum kind) { return createGangPopup<GangUpdateDetailLayer>(kind); }
    ~GangUpdateDetailLayer() override;
    using cocos2d::Node::init;
    bool init(GangConstructionEnum kind);
    void onEnter() override;

    void showConfig(GangConstructionEnum kind);
    void sendUpdateReq();
    void onUpdateAns(TEvent* event);
    void onCloseClicked(TEvent* = nullptr) { closeLayer(); }

    GangConstructionEnum getKind() const { return m_kind; }
    int32_t getCost() const { return m_cost; }
    int32_t getRequiredLevel() const { return m_requiredLevel; }

private:
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent*) {}
    void onUpdateClicked(TEvent*);
    int successMessage() const;

    GangConstructionEnum m_kind = CONS_GANG;
    int32_t m_cost = 0;
    int32_t m_requiredLevel = 0;
    ViewEvents<GangUpdateDetailLayer> m_events;
    TEventHandle<GangUpdateDetailLayer> m_success{this, &GangUpdateDetailLayer::onUpdateAns};
};

}  // namespace fightNS
