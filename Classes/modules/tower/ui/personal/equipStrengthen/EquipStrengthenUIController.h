#pragma once
#include "engine/Types.h"
#include "inc/CControler.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace fightNS {

class EquipStrengthenUIMediator;

// The workshop's input: its tab buttons and the touches on its layer. A touch that moves 16
// points or more on either axis fires nothing; touches are ignored while the strengthening
// panel repeats, and only close the material-origin popup while it is open and they miss it.
class EquipStrengthenUIController : public CControler {
public:
    static constexpr int kMoveSlop = 16;

    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick(TEvent*);
    void onRoleClick(TEvent*);
    void onBagClick(TEvent*);
    void onStrengthenClick(TEvent*);
    void onUpStar(TEvent*);
    void onHeCheng(TEvent*);
    void onInheritanceClick(TEvent*);
    void onPlus01Click(TEvent*);
    void onPlus02Click(TEvent*);
    void onQuesClick(TEvent*);
    void onSynClick(TEvent* event);

private:
    EquipStrengthenUIMediator* workshop() const;
    bool busy() const;
    // The compose list's material cells, then its product cells, each row until the first hit.
    void composeCellsHit(cocos2d::Vec2 at, bool released);

    ViewEvents<EquipStrengthenUIController> m_events;
    cocos2d::Vec2 m_downAt;
    bool m_moved = false;
    bool m_ignored = false;  // the touch began while touches were ignored
};

}  // namespace fightNS
