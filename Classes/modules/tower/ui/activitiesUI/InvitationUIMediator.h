#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/activitiesUI/InvitationNode.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Three lists of players to invite (nearby, friends, guild members), the first 20 of each,
// never one below the room's level; a touch marks a row, the invite buttons send the marked
// rows or all of them in one request.
class InvitationUIController : public CControler {
public:
    static constexpr int kSlots = 20;
    static constexpr float kPitch = 60, kMinHeight = 260, kWidth = 590, kRowX = 295;
    enum class Tab { Nearby, Friends, Guild };

    ~InvitationUIController() override;
    void inited() override;
    void initModle() override;
    class InvitationUIModel* getModel() const;

    // Builds the rows from the first 20 entries of a list.
    void buildList(const std::vector<InvitationData>& entries, bool skipOwn);
    void buildNearby();
    void onInviteAnswer(uint32_t result);

    void onTouchDown(TEvent* event);
    void onFujinClick(TEvent* event);
    void onFriendsClick(TEvent* event);
    void onChengyuanClick(TEvent* event);
    void onInviteClick(TEvent* event);
    void onInviteAllClick(TEvent* event);
    void onCloseClick(TEvent* event);

    InvitationNode* slot(int k) const { return k >= 0 && k < kSlots ? m_slots[static_cast<size_t>(k)] : nullptr; }
    Tab getTab() const { return m_tab; }

private:
    class InvitationUIMediator* screen() const;
    void resetTabs();
    void showTab(int index);
    void clearRows();
    // Lays the rows left from the top in slot order over a content of their height.
    void closeUp();

    std::array<InvitationNode*, kSlots> m_slots{};  // children of the scroll view's container
    Tab m_tab = Tab::Nearby;
    ViewEvents<InvitationUIController> m_events;
};

// Town screen 187 from "ui/CopyActivites/InvitationInterface.ccbi", opened by the waiting room.
class InvitationUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 187;

    InvitationUIMediator();
    void inited() override;
    void initContorler() override;
    // The room's team copy: its stage's level condition is the lowest level listed.
    void setSerialNum(int teamCopyId);

    cocos2d::extension::ScrollView* getScroll() const;
    int getMinLevel() const { return m_minLevel; }
    InvitationUIController* controller() const { return static_cast<InvitationUIController*>(m_controller); }

private:
    int m_minLevel = 0;
};

// The suggested players (297 -> 298) and the invitation (666 -> 667).
class InvitationUIModel : public CModle {
public:
    static constexpr int kNearbyRequest = 297, kNearbyAnswer = 298, kInviteRequest = 666, kInviteAnswer = 667;

    ~InvitationUIModel() override;
    void inited() override;
    void onNearbyPlayerCall();
    // Every non-zero id of the array, in order.
    void onInviteCall(const unsigned long long* ids, int count);
    void answerSuggestFriend(TEvent* event);
    void onInvateBack(TEvent* event);

private:
    InvitationUIController* controller() const { return static_cast<InvitationUIController*>(m_controller); }

    bool m_listening = false;
    TEventHandle<InvitationUIModel> m_nearby{this, &InvitationUIModel::answerSuggestFriend};
    TEventHandle<InvitationUIModel> m_invited{this, &InvitationUIModel::onInvateBack};
};

}  // namespace fightNS
