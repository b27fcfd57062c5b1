#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

class LifeGridUIMediator;

// The life grid's touches (drags of stones, the attribute tip) and buttons: close, the hunting
// screen, the hunting purchase, VIP, help, the bag's sort and page turns, the one-key merge.
class LifeGridUIController : public CControler {
public:
    ~LifeGridUIController() override;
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
    using Handle = TEventHandle<LifeGridUIController>;
    LifeGridUIMediator* screen() const;
    struct Binding {
        const char* selector;
        Handle handle;
    };
    Binding m_selectors[10] = {
        {"onCloseButtonClick", {this, &LifeGridUIController::onCloseButtonClick}},
        {"onHuntingButton", {this, &LifeGridUIController::onHuntingButton}},
        {"onHuntingClick", {this, &LifeGridUIController::onHuntingButton}},
        {"onSynthesisButton", {this, &LifeGridUIController::onSynthesisButton}},
        {"onRightClick", {this, &LifeGridUIController::onRightClick}},
        {"onLeftClick", {this, &LifeGridUIController::onLeftClick}},
        {"onPlus02Click", {this, &LifeGridUIController::onPlus02Click}},
        {"onPlus01Click", {this, &LifeGridUIController::onPlus01Click}},
        {"onQuesClick", {this, &LifeGridUIController::onQuesClick}},
        {"onSortBag", {this, &LifeGridUIController::onSortBag}},
    };
    Handle m_down{this, &LifeGridUIController::onTouchDown};
    Handle m_move{this, &LifeGridUIController::onTouchMove};
    Handle m_end{this, &LifeGridUIController::onTouchEnd};
    bool m_bound = false;
};

}  // namespace fightNS
