#pragma once
#include "inc/CControler.h"
#include "modules/common/ViewEvents.h"

class TEvent;

namespace fightNS {

class LifeGridUIMediator;

// The life grid's touches (drags of stones, the attribute tip) and buttons: close, the hunting
// screen, the hunting purchase, VIP, help, the bag's sort and page turns, the one-key merge.
class LifeGridUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseButtonClick(TEvent* event);
    void onHuntingButton(TEvent* event);
    void onSynthesisButton(TEvent* event);
    void onRightClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onQuesClick(TEvent* event);
    void onSortBag(TEvent* event);

private:
    LifeGridUIMediator* screen() const;
    ViewEvents<LifeGridUIController> m_events;
};

}  // namespace fightNS
