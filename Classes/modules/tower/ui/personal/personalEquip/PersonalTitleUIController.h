/*
 * Declares the gallery's handlers and binds one member handle to each, so that the same object is
 * used to start and to stop listening. Most handlers are connected by the controller itself; two
 * handles are also lent to the activation dialog, whose buttons thereby reach the same handlers.
 */
#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

// The title gallery's input: its selectors and touches, the activation dialog's two buttons,
// the answers it hears (27 redraws; 201, 203 and its own 195 ask for the titles again) and
// the tutorial's stop (369).
class PersonalTitleUIController : public CControler {
public:
    ~PersonalTitleUIController() override;
    void inited() override;

    void onExistClick(TEvent* event);
    void onAllClick(TEvent* event);
    void onCloseClick(TEvent* event);
    void onUseClick(TEvent* event);
    void onQuesClick(TEvent* event);
    void onCancelClick(TEvent* event);
    void onTouchBegan(TEvent* event);
    void onTouchMoved(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onBagAnswer(TEvent* event);
    void onWearAnswer(TEvent* event);
    void onTakeOffAnswer(TEvent* event);
    void onItemUseAnswer(TEvent* event);
    void onStopGuide(TEvent* event);

    // The dialog's confirm button shares this handle with the gallery's own button, so both run
    // onUseClick. The pointer leads to a member and is good only while the controller lives.
    TEventHandle<PersonalTitleUIController>* useHandle() { return &m_use; }
    TEventHandle<PersonalTitleUIController>* cancelHandle() { return &m_cancel; }

private:
    using Handle = TEventHandle<PersonalTitleUIController>;
    // The handles are bound to this object, so they must leave any longer-lived dispatcher before
    // it goes; the destructor does that for the server and message singletons.
    Handle m_exist{this, &PersonalTitleUIController::onExistClick};
    Handle m_all{this, &PersonalTitleUIController::onAllClick};
    Handle m_close{this, &PersonalTitleUIController::onCloseClick};
    Handle m_use{this, &PersonalTitleUIController::onUseClick};
    Handle m_ques{this, &PersonalTitleUIController::onQuesClick};
    Handle m_began{this, &PersonalTitleUIController::onTouchBegan};
    Handle m_moved{this, &PersonalTitleUIController::onTouchMoved};
    Handle m_ended{this, &PersonalTitleUIController::onTouchEnded};
    Handle m_cancel{this, &PersonalTitleUIController::onCancelClick};
    Handle m_bag{this, &PersonalTitleUIController::onBagAnswer};
    Handle m_wear{this, &PersonalTitleUIController::onWearAnswer};
    Handle m_takeOff{this, &PersonalTitleUIController::onTakeOffAnswer};
    Handle m_itemUse{this, &PersonalTitleUIController::onItemUseAnswer};
    Handle m_stopGuide{this, &PersonalTitleUIController::onStopGuide};
};

}  // namespace fightNS
