#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/competitionFightCap/CompetitionView.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class FightInfoNotify;
class GUILayer;
class GetUserDetailAnswer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The competition detail (town screen 144): the player and the challenger side by side, the
// ten minutes of a running competition counted down on the server clock, the two chests that
// preview the rewards, and the friend request. When the time is over the reward window (145)
// shows the place reached; the detail stays only when that window was already open.
class CompetitionDetailMediator : public CompetitionPopupMediator {
public:
    static constexpr unsigned kScreen = 144;

    void inited() override;
    void initContorler() override;

    // On show asks the server for the stored challenger's details (257), whatever the id.
    void setVisible(bool visible);
    // The "fightCap" label inside "fight1" (own) or "fight2" (the challenger's).
    cocos2d::Label* capacityLabel(int side) const;
    cocos2d::Label* timeLabel() const;
};

class CompetitionDetailController : public CControler {
public:
    static constexpr int kCloseIndex = 99999;

    ~CompetitionDetailController() override;
    void initModle() override;
    void inited() override;

    // Local 363: fills from the stored notice, then starts or ends the countdown.
    void onShow(TEvent* event);
    // A new notice (355): stored over the old one, then as onShow.
    void initData(const FightInfoNotify& notice);
    // The challenger's details (258), already checked to be the ones asked for.
    void initPlayData(const GetUserDetailAnswer& answer);
    void dispearUI(float dt);
    // Seconds as "%02d:%02d", minutes within the hour.
    void convertTime(int seconds);
    void onFriendClick(TEvent* event);
    // The reward window as a preview of `place`.
    void showReward(int place);
    void close();
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    // The player's own head, level and name, and both capacities from the stored notice.
    void writeOwnSide();

    bool isCounting() const;
    uint64_t endTime() const { return m_endTime; }

private:
    CompetitionDetailMediator* screen() const;
    void fill(const FightInfoNotify& notice);
    // After a filling: a running competition counts down, or shows its result when over.
    // False when the detail was released.
    bool decide(const FightInfoNotify& notice);
    void writeCapacities(uint32_t opponentFc);

    EnterFrameCallSystem* m_call = nullptr;
    uint64_t m_now = 0;
    uint64_t m_endTime = 0;
    int m_index = -1;
    bool m_pressed = false;
    std::vector<cocos2d::Sprite*> m_targets;  // in the view
    ViewEvents<CompetitionDetailController> m_events;
    bool m_listening = false;
    TEventHandle<CompetitionDetailController> m_show{this, &CompetitionDetailController::onShow};
};

class CompetitionDetailModel : public CModle {
public:
    ~CompetitionDetailModel() override;
    void inited() override;
    void onPlayerDetailData(TEvent* event);
    void onPlayerInfoBack(TEvent* event);
    // 257 for `id`; only the answer about the last id asked fills the challenger's side.
    void onPlayerInfoCall(unsigned long long id);
    void onAddFriendCall(unsigned long long id);

private:
    bool m_listening = false;
    unsigned long long m_asked = 0;
    TEventHandle<CompetitionDetailModel> m_notice{this, &CompetitionDetailModel::onPlayerDetailData};
    TEventHandle<CompetitionDetailModel> m_info{this, &CompetitionDetailModel::onPlayerInfoBack};
};

}  // namespace fightNS
