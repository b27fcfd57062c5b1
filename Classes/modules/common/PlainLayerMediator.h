#pragma once
#include "inc/GUILayer.h"
#include "inc/LayoutMediator.h"

namespace fightNS {

// A screen whose view is one plain touchable layer without a layout, made in the target node
// when the screen is registered and purged with the screen. The least form of the screens that
// other features build in full; their popups and overlays hang on its view. The screen holds its
// view as the target does: whichever goes first, the other never touches a freed layer.
class PlainLayerMediator : public LayoutMediator {
public:
    PlainLayerMediator();
    void inited() override;

protected:
    // Purges the view, if any, and lets go of it.
    void dropView();
};

}  // namespace fightNS
