/*
 * Handles input for the mail box. Button events lead to claims and deletions, most of them sent by
 * EmailSysUIMediator, with dialogs on the shared screen 42 for an empty list or the delete-all
 * question. Touches are tested against the close area and passed on to the visible item slots.
 * Listeners go on the view's dispatcher in inited, so the mediator's view must be loaded by then.
 */
#include "modules/tower/ui/email/EmailSysUIController.h"

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "modules/tower/ui/social/EmailData.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"

namespace fightNS {
namespace {

constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr unsigned kDialog = 42;
constexpr int kNoMailText = 45, kNotTakenText = 737;
constexpr int kDelAllTitle = 137, kDelAllText = 407, kDelAllCaption = 443;
constexpr int kCloseSound = 6;

}  // namespace

// Has to run while the mediator and its view still exist, since it reaches the dispatcher through
// both; without a view nothing was bound.
EmailSysUIController::~EmailSysUIController() {
    EmailSysUIMediator* mail = screen();
    GUILayer* view = mail != nullptr ? mail->getView() : nullptr;
    if (view == nullptr) return;
    view->setTouchEnabled(false);
    view->getDispatcher()->removeEventListener(kTouchBegan, m_down);
    view->getDispatcher()->removeEventListener(kTouchEnded, m_up);
}

void EmailSysUIController::initModle() { m_modle = new EmailSysUIModle(); }

EmailSysUIMediator* EmailSysUIController::screen() const { return static_cast<EmailSysUIMediator*>(m_mediator); }

void EmailSysUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener("onGetAllEmail", m_getAll);
    d->addEventListener("onDelAllEmail", m_delAll);
    d->addEventListener("onGetAnEmail", m_getOne);
    d->addEventListener("onDelAnEmail", m_delOne);
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    d->addEventListener(kTouchBegan, m_down);
    d->addEventListener(kTouchEnded, m_up);
}

namespace {

// Screen 42 is shared, so a target is registered only if it has none. Null means the screen is not
// available as this dialog class.
CommonTipsWindowMediator* dialogOn(EmailSysUIMediator* mail) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, true));
    if (dialog != nullptr && dialog->getTarget() == nullptr) dialog->registerTarget(mail->getTarget());
    return dialog;
}

void noMailDialog(EmailSysUIMediator* mail) {
    if (CommonTipsWindowMediator* dialog = dialogOn(mail)) dialog->bindDataOneMessege(tableText(kNoMailText).c_str());
}

}  // namespace

// Claims the open mail by its source: a mail with fromHttp set goes through EmailDataCgiManage,
// followed by a re-list once the transfers finish, and others go to the game server.
void EmailSysUIController::onGetAnEmail(TEvent*) {
    EmailSysUIMediator* mail = screen();
    const EmailData* open = mail->openMail();
    if (open == nullptr) {
        noMailDialog(mail);
        return;
    }
    if (open->fromHttp) {
        EmailDataCgiManage::getInstance()->requestGetEmailCgi(open->mailId);
        mail->requestMailListAfterClaims();
        return;
    }
    mail->requestGetAttach(open->mailId);
}

void EmailSysUIController::onGetAllEmail(TEvent*) {
    EmailSysUIMediator* mail = screen();
    if (mail->modle()->getMailList().empty()) {
        noMailDialog(mail);
        return;
    }
    // Id 0 stands for all mails, here and in requestDelMail.
    mail->requestGetAttach(0);
}

void EmailSysUIController::onDelAnEmail(TEvent*) {
    EmailSysUIMediator* mail = screen();
    const EmailData* open = mail->openMail();
    if (open == nullptr) {
        noMailDialog(mail);
        return;
    }
    // State 2 marks an attachment still to be taken, so the mail is kept and the player gets a tip
    // instead.
    if (open->attachmentState == 2) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNotTakenText);
        return;
    }
    // open points into the model's list, so the id is copied before the calls that may change what
    // is open.
    const uint64_t id = open->mailId;
    mail->requestDelMail(id);
    mail->setCurIndex(-1);
}

void EmailSysUIController::onDelAllEmail(TEvent*) {
    CommonTipsWindowMediator* dialog = dialogOn(screen());
    if (dialog == nullptr) return;
    // Nothing is deleted here; m_sure and m_cancel carry the answer. They are passed by address,
    // so they have to be members and not locals.
    dialog->bindData4(tableText(kDelAllTitle).c_str(), tableText(kDelAllText).c_str(), &m_sure, &m_cancel);
    dialog->changeBtnLabel("node", "sure");
    dialog->setSureBtnText(kDelAllCaption);
}

void EmailSysUIController::onSureDelALLEmail(TEvent*) {
    EmailSysUIMediator* mail = screen();
    // The list may have emptied while the question was open. The same dialog then shows the
    // no-mail text, so it is not hidden on this path.
    if (mail->modle()->getMailList().empty()) {
        noMailDialog(mail);
        return;
    }
    mail->requestDelMail(0);
    if (CommonTipsWindowMediator* dialog = dialogOn(mail)) dialog->setVisible(false);
}

void EmailSysUIController::onCancelClick(TEvent*) {
    if (CommonTipsWindowMediator* dialog = dialogOn(screen())) dialog->setVisible(false);
}

// False as the second argument of isinTheSlot marks the press; onTouchEnd passes true for the
// release.
void EmailSysUIController::onTouchDown(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    for (int i = 0; i < EmailSysUIMediator::kSlots; ++i)
        if (Slot* slot = screen()->getSlot(i); slot != nullptr && slot->isVisible())
            slot->m_mediator->isinTheSlot(at, false, false);
}

void EmailSysUIController::onTouchEnd(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    EmailSysUIMediator* mail = screen();
    if (cocos2d::Node* close = mail->node("close"); close != nullptr && worldBox(close).containsPoint(at)) {
        onCloseClick();
        // By now the close call has deleted this controller, so neither the loop below nor a
        // member may be touched.
        return;
    }
    for (int i = 0; i < EmailSysUIMediator::kSlots; ++i)
        if (Slot* slot = mail->getSlot(i); slot != nullptr && slot->isVisible())
            slot->m_mediator->isinTheSlot(at, true, false);
}

// Releasing the screen deletes this controller: nothing may follow.
void EmailSysUIController::onCloseClick() {
    GameMusicTool::playEventByEnum(kCloseSound);
    TowerMediatorManager::getInstance()->releaseMediator(EmailSysUIMediator::kTownScreen);
}

}  // namespace fightNS
