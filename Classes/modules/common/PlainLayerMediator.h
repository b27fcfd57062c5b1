#pragma once
#include "inc/CMediator.h"

class GUILayer;

namespace fightNS {

// A screen whose view is one plain touchable layer without a layout, made in the target node
// when the screen is registered and purged with the screen. The least form of the screens that
// other features build in full; their popups and overlays hang on its view.
class PlainLayerMediator : public CMediator {
public:
    PlainLayerMediator() = default;
    ~PlainLayerMediator() override;
    void inited() override;
    bool isVisiable() override;
    GUILayer* getView() const { return m_view; }

protected:
    // A screen that outlives the scene of its target (the common screens) holds a reference of
    // its own on the view: when the target goes first the view is only detached, and the
    // screen's release frees it. So does every screen registered without a target.
    explicit PlainLayerMediator(bool outlivesTarget) : m_outlivesTarget(outlivesTarget) {}

    GUILayer* m_view = nullptr;

private:
    void dropView();

    bool m_outlivesTarget = false;
    bool m_holdsView = false;
};

}  // namespace fightNS
