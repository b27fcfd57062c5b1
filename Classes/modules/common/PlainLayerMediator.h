#pragma once
#include "inc/CMediator.h"

class GUILayer;

namespace fightNS {

// A screen whose view is one plain touchable layer without a layout, made in the target node
// when the screen is registered and purged with the screen. The least form of the screens that
// other features build in full; their popups and overlays hang on its view.
class PlainLayerMediator : public CMediator {
public:
    ~PlainLayerMediator() override;
    void inited() override;
    bool isVisiable() override;
    GUILayer* getView() const { return m_view; }

protected:
    GUILayer* m_view = nullptr;
};

}  // namespace fightNS
