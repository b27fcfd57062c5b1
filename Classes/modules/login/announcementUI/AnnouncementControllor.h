/*
 * Declares the controller whose page numbers are shared with the mediator: turnPage moves
 * currentPage, and the mediator supplies pageCount.
 */
#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

class AnnouncementMediator;

// The announcement window's paging and confirm, and its start on local message 12.
class AnnouncementControllor : public CControler {
public:
    static constexpr int kMsgAnnouncementsShown = 12;
    static constexpr int kAccountLoginScreen = 0;
    static constexpr float kScrollSeconds = 0.3f;

    ~AnnouncementControllor() override;
    void initModle() override;
    void inited() override;

    AnnouncementMediator* getMediator() const;
    void onEnter(TEvent* event);
    void onConfirmHandler(TEvent* event);
    void onPrevHandler(TEvent* event);
    void onNextHandler(TEvent* event);

    // Written by the mediator's alignDots with the number of pages built; 0 blocks paging.
    int pageCount = 0;
    // Counted from 0; turnPage moves it only to values from 0 to pageCount - 1.
    int currentPage = 0;

private:
    void turnPage(int step);

    // Each handle keeps a pointer to this object, so a copied controller would carry handles that
    // call the original.
    TEventHandle<AnnouncementControllor> m_enterHandle{this, &AnnouncementControllor::onEnter};
    TEventHandle<AnnouncementControllor> m_confirmHandle{this, &AnnouncementControllor::onConfirmHandler};
    TEventHandle<AnnouncementControllor> m_prevHandle{this, &AnnouncementControllor::onPrevHandler};
    TEventHandle<AnnouncementControllor> m_nextHandle{this, &AnnouncementControllor::onNextHandler};
};

}  // namespace fightNS
