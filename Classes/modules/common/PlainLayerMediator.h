#pragma once
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "inc/HeldRef.h"

namespace fightNS {

// A screen whose view is one plain touchable layer without a layout, made in the target node
// when the screen is registered and purged with the screen. The least form of the screens that
// other features build in full; their popups and overlays hang on its view. The screen holds its
// view as the target does: whichever goes first, the other never touches a freed layer.
class PlainLayerMediator : public CMediator {
public:
    PlainLayerMediator() = default;
    ~PlainLayerMediator() override;
    void inited() override;
    bool isVisiable() override;
    GUILayer* getView() const { return m_view; }

protected:
    // Purges the view, if any, and lets go of it.
    void dropView();

    HeldRef<GUILayer> m_view;
};

}  // namespace fightNS
