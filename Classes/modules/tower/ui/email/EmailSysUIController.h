/*
 * Binds the mail box's events to methods: each TEventHandle member pairs this controller with one
 * handler, and the touch handles serve both to add and to remove their listeners.
 */
#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

class EmailSysUIMediator;

// The mail box's input: its four buttons, the delete-all confirmation, the item slots' touches
// and the close area.
class EmailSysUIController : public CControler {
public:
    ~EmailSysUIController() override;
    void initModle() override;
    void inited() override;

    void onGetAllEmail(TEvent*);
    void onDelAllEmail(TEvent*);
    void onGetAnEmail(TEvent*);
    void onDelAnEmail(TEvent*);
    void onSureDelALLEmail(TEvent*);
    void onCancelClick(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick();

private:
    // Casts the base class's mediator pointer without a check, so this controller may only be
    // owned by an EmailSysUIMediator.
    EmailSysUIMediator* screen() const;

    TEventHandle<EmailSysUIController> m_getAll{this, &EmailSysUIController::onGetAllEmail};
    TEventHandle<EmailSysUIController> m_delAll{this, &EmailSysUIController::onDelAllEmail};
    TEventHandle<EmailSysUIController> m_getOne{this, &EmailSysUIController::onGetAnEmail};
    TEventHandle<EmailSysUIController> m_delOne{this, &EmailSysUIController::onDelAnEmail};
    // These two go to the confirmation dialog rather than to the view's dispatcher.
    TEventHandle<EmailSysUIController> m_sure{this, &EmailSysUIController::onSureDelALLEmail};
    TEventHandle<EmailSysUIController> m_cancel{this, &EmailSysUIController::onCancelClick};
    TEventHandle<EmailSysUIController> m_down{this, &EmailSysUIController::onTouchDown};
    TEventHandle<EmailSysUIController> m_up{this, &EmailSysUIController::onTouchEnd};
};

}  // namespace fightNS
