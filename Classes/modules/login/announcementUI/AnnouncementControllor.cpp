/*
 * Ties the announcement window's buttons and its "shown" message to paging, confirming and the
 * start of loading. The mediator owns the nodes, while this class keeps currentPage and moves the
 * scroll window; pageCount comes back from the mediator once its pages are built.
 */
#include "modules/login/announcementUI/AnnouncementControllor.h"

#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/common/WaitUtil.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/login/announcementUI/AnnouncementModel.h"

namespace fightNS {

// The message center outlives this object, and the handle is a member bound to it, so it must be
// unregistered before it goes.
AnnouncementControllor::~AnnouncementControllor() { TMessage::getInstance()->removeMsg(kMsgAnnouncementsShown, m_enterHandle); }

void AnnouncementControllor::initModle() { m_modle = new AnnouncementModel(); }

AnnouncementMediator* AnnouncementControllor::getMediator() const { return static_cast<AnnouncementMediator*>(m_mediator); }

void AnnouncementControllor::inited() {
    if (GUILayer* view = getMediator()->getView()) {
        view->getDispatcher()->addEventListener("onConfirmClick", m_confirmHandle);
        view->getDispatcher()->addEventListener("onLeftClick", m_prevHandle);
        view->getDispatcher()->addEventListener("onRightClick", m_nextHandle);
    }
    TMessage::getInstance()->listenMsg(kMsgAnnouncementsShown, m_enterHandle);
    // With pageCount at 0, turnPage refuses both directions until the mediator has set the real
    // count.
    currentPage = 0;
    pageCount = 0;
}

void AnnouncementControllor::onEnter(TEvent*) {
    AnnouncementMediator* mediator = getMediator();
    // Dots and arrows stay hidden until the mediator knows how many pages there are.
    mediator->setNodesVisible(false);
    if (AnnouncementMediator::isEnterGame) mediator->startWaitingConfig();
}

void AnnouncementControllor::onConfirmHandler(TEvent*) {
    CMediator* login = LoginMediatorManager::getInstance()->getMediator(kAccountLoginScreen, true);
    if (login != nullptr) login->registerTarget(getTarget());
    // The configuration wait may still be showing its indicator when the player confirms.
    WaitUtil::stopWaiting();
    getMediator()->setVisible(false);
}

void AnnouncementControllor::onPrevHandler(TEvent*) { turnPage(-1); }

void AnnouncementControllor::onNextHandler(TEvent*) { turnPage(1); }

void AnnouncementControllor::turnPage(int step) {
    AnnouncementMediator* mediator = getMediator();
    cocos2d::extension::ScrollView* window = mediator->getPageWindow();
    // The new offset is computed from the current one, so a turn begun in mid-scroll would stop
    // between two pages.
    if (window == nullptr || window->getContainer()->getNumberOfRunningActions() > 0) return;
    const int next = currentPage + step;
    // With three pages, a step of 1 from page 2 gives 3, which exceeds 2, and nothing moves; there
    // is no wrap-around.
    if (next < 0 || next > pageCount - 1) return;
    if (cocos2d::Node* dot = mediator->getDot(currentPage)) dot->setVisible(false);
    window->setContentOffsetInDuration(window->getContentOffset() + cocos2d::Vec2(-step * AnnouncementMediator::kPageWidth, 0),
                                       kScrollSeconds);
    currentPage = next;
    if (cocos2d::Node* dot = mediator->getDot(currentPage)) dot->setVisible(true);
}

}  // namespace fightNS
