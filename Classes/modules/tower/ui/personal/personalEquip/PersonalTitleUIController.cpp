/*
 * Passes the title gallery's input on to its mediator and keeps no screen state itself. Selectors
 * and touches arrive through the view's dispatcher, while server answers and the tutorial's stop
 * arrive through two singletons. Answers to requests are reduced to a result code, and a bag
 * answer simply causes a redraw. Listening starts in inited, and the destructor takes the handles
 * off the singletons again.
 */
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIController.h"

#include "CommonAnswer.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"

namespace fightNS {
namespace {

constexpr int kBagAnswer = 27, kWearAnswer = 201, kTakeOffAnswer = 203, kItemUseAnswer = 195;
constexpr int kMsgStopGuide = 369;

// The cast is unchecked, so this controller must belong to a PersonalTitleUIMediator, whose
// initContorler creates it.
PersonalTitleUIMediator* screenOf(CMediator* mediator) { return static_cast<PersonalTitleUIMediator*>(mediator); }

// Answer must be the message class that the answer's number carries, because the cast does not
// check it. A missing event or message gives -1, which the mediator takes as a failure, since 0
// alone counts as success.
template <class Answer>
int resultOf(TEvent* event) {
    const auto* answer = event ? static_cast<const Answer*>(event->data) : nullptr;
    return answer ? static_cast<int>(answer->result()) : -1;
}

}  // namespace

// The handles are members and die with this object, so both singletons must drop them first. Each
// number listened for on them in inited is matched here; a new one needs a line in both places.
PersonalTitleUIController::~PersonalTitleUIController() {
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kBagAnswer, m_bag);
    tool->removeMsg(kWearAnswer, m_wear);
    tool->removeMsg(kTakeOffAnswer, m_takeOff);
    tool->removeMsg(kItemUseAnswer, m_itemUse);
    TMessage::getInstance()->removeMsg(kMsgStopGuide, m_stopGuide);
}

void PersonalTitleUIController::inited() {
    auto* screen = static_cast<PersonalTitleUIMediator*>(m_mediator);
    // The layout has to be loaded by now: without a view, the buttons and touches stay unconnected
    // and only the singletons' messages arrive.
    if (GUILayer* view = screen->getView()) {
        TEventDispathcher* events = view->getDispatcher();
        events->addEventListener("onExistClick", m_exist);
        events->addEventListener("onAllClick", m_all);
        events->addEventListener("onCloseClick", m_close);
        events->addEventListener("onUseClick", m_use);
        events->addEventListener("onQuesClick", m_ques);
        events->addEventListener(kGUITouchBegan, m_began);
        events->addEventListener(kGUITouchMoved, m_moved);
        events->addEventListener(kGUITouchEnded, m_ended);
    }
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kBagAnswer, m_bag);
    tool->listenMsg(kWearAnswer, m_wear);
    tool->listenMsg(kTakeOffAnswer, m_takeOff);
    tool->listenMsg(kItemUseAnswer, m_itemUse);
    TMessage::getInstance()->listenMsg(kMsgStopGuide, m_stopGuide);
}

void PersonalTitleUIController::onExistClick(TEvent*) { screenOf(m_mediator)->onExistClick(); }
void PersonalTitleUIController::onAllClick(TEvent*) { screenOf(m_mediator)->onAllClick(); }
// Closing releases the mediator, so nothing may follow this call.
void PersonalTitleUIController::onCloseClick(TEvent*) { screenOf(m_mediator)->onCloseClick(); }
void PersonalTitleUIController::onUseClick(TEvent*) { screenOf(m_mediator)->onUseClick(); }
void PersonalTitleUIController::onQuesClick(TEvent*) { screenOf(m_mediator)->onQuesClick(); }
// This one is not connected in inited: the mediator hands its handle to the activation dialog.
void PersonalTitleUIController::onCancelClick(TEvent*) { screenOf(m_mediator)->onDialogCancel(); }
void PersonalTitleUIController::onStopGuide(TEvent*) { screenOf(m_mediator)->forgetGuideOverlays(); }
void PersonalTitleUIController::onTouchBegan(TEvent* event) { screenOf(m_mediator)->touchBegan(touchPointOf(event)); }
void PersonalTitleUIController::onTouchMoved(TEvent* event) { screenOf(m_mediator)->touchMoved(touchPointOf(event)); }
// The end of a touch can hit the close node and release the screen too, so this call also has to
// come last.
void PersonalTitleUIController::onTouchEnded(TEvent* event) { screenOf(m_mediator)->touchEnded(touchPointOf(event)); }

// The bag manager listened first: its lists are new.
void PersonalTitleUIController::onBagAnswer(TEvent*) { screenOf(m_mediator)->redraw(); }

void PersonalTitleUIController::onWearAnswer(TEvent* event) {
    screenOf(m_mediator)->onInstallAnswer(resultOf<CommonAnswer>(event), "onAnswerTitle");
}

void PersonalTitleUIController::onTakeOffAnswer(TEvent* event) {
    screenOf(m_mediator)->onInstallAnswer(resultOf<CommonAnswer>(event), "onAnswerUnTitle");
}

// The bag and the recommendation use items too: only the answer to this screen's activation.
void PersonalTitleUIController::onItemUseAnswer(TEvent* event) {
    PersonalTitleUIMediator* screen = screenOf(m_mediator);
    if (!screen->isActivationOut()) return;
    screen->onActivationAnswer(resultOf<PropUseAnswer>(event));
}

}  // namespace fightNS
