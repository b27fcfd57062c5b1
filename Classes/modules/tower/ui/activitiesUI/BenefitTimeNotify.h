#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;

namespace fightNS {

// Places a popup's panel, its layout's first child, at the centre of the running scene.
void centrePopupPanel(GUILayer* view);

// The notice's buttons: enter anyway, buy one more try, close.
class BenefitTimeNotifyController : public CControler {
public:
    ~BenefitTimeNotifyController() override;
    void inited() override;
    void initModle() override;
    class BenefitTimeNotifyModel* getModel() const;

    void onEnterClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);
    void onBuyConfirm(TEvent* event);
    void onBuyCancel(TEvent* event);
    // The request the notice was opened for: create, or join the chosen room (or any room),
    // a join with no room listed being a creation. True when the notice may close: the
    // request is on its way and not the notice's own creation or join (see the model).
    bool repeatRequest();

private:
    class BenefitTimeNotifyMediator* screen() const;

    ViewEvents<BenefitTimeNotifyController> m_events;
    TEventHandle<BenefitTimeNotifyController> m_confirm{this, &BenefitTimeNotifyController::onBuyConfirm};
    TEventHandle<BenefitTimeNotifyController> m_cancel{this, &BenefitTimeNotifyController::onBuyCancel};
};

// Town screen 191 from "ui/PromptInterface/GUILayer40.ccbi": opened by the team copy screen
// instead of a create or join when no try is left.
class BenefitTimeNotifyMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 191;
    static constexpr int kJoin = 1, kCreate = 2;

    BenefitTimeNotifyMediator();
    void inited() override;
    void initContorler() override;
    void setData(int mode, int bought, int teamCopyId, unsigned long long roomId, int rooms);

    int getMode() const { return m_mode; }
    int getBought() const { return m_bought; }
    int getTeamCopyId() const { return m_teamCopyId; }
    uint64_t getRoomId() const { return m_roomId; }
    int getRooms() const { return m_rooms; }

private:
    int m_mode = 0;
    int m_bought = 0;
    int m_teamCopyId = 0;
    uint64_t m_roomId = 0;
    int m_rooms = 0;
};

// Creates and joins through the copy screen's model while it is open, so its answers are that
// screen's; buys a try and, on its answer, repeats the request the notice was opened for.
// With no copy screen open a creation or a join goes through a lock of the notice's own and the
// notice stays until its answer (661, 665): granted, it closes (a join opens its room first);
// refused by the server, it stays, as after a refused purchase. A send the endpoint refuses, or
// one reported failed after a drop, shows the lost link's text and the notice may be entered
// again. The locks go with the notice, so a report that comes once it is gone reaches nothing.
class BenefitTimeNotifyModel : public CModle {
public:
    static constexpr int kBuyRequest = 690, kBuyAnswer = 691;

    ~BenefitTimeNotifyModel() override;
    void inited() override;
    // True when the copy screen's model took the creation; false when it is the notice's own
    // (out, or refused and told).
    bool onRoomCreateCall(int teamCopyId);
    void onRoomCreateBack(TEvent* event);
    // Likewise for the join.
    bool onRoomJoin(int teamCopyId, uint64_t roomId);
    void onRoomJoinBack(TEvent* event);
    void onBuyTimesCall(int teamCopyId);
    void onBuyTimesBack(TEvent* event);

private:
    // An answer of `lock`'s id is the notice's own only while its request is out; it opens it.
    static bool ownAnswer(RequestLock& lock);

    bool m_listening = false;
    RequestLock m_buying;  // one try bought at a time, until its answer or its report after a drop
    RequestLock m_creating, m_joining;  // the notice's own creation and join, with no copy screen open
    TEventHandle<BenefitTimeNotifyModel> m_bought{this, &BenefitTimeNotifyModel::onBuyTimesBack};
    TEventHandle<BenefitTimeNotifyModel> m_created{this, &BenefitTimeNotifyModel::onRoomCreateBack};
    TEventHandle<BenefitTimeNotifyModel> m_joined{this, &BenefitTimeNotifyModel::onRoomJoinBack};
};

}  // namespace fightNS
