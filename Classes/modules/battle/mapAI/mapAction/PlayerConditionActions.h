#pragma once
#include "comm/TEventHandle.h"
#include "inc/BehaviorAction.h"

class TEvent;

namespace fightNS {

// Stage-script checks of the player's state outside the fight: they answer in their enter step
// (success when the condition holds, failure otherwise). A parameter the node lacks is logged
// and read as 0.
#define FIGHTNS_PLAYER_CHECK(Name)            \
    class Name : public BehaviorAction {      \
    public:                                   \
        void onEnter() override;              \
        void onExit() override {}             \
    };

// The henchman "machaiID" is in the full list with state 2.
FIGHTNS_PLAYER_CHECK(IsSetAppointMachai)
// The player owns a henchman of configuration "machaiID".
FIGHTNS_PLAYER_CHECK(IsSetAppointMachai2)
// The first support slot holds a henchman.
FIGHTNS_PLAYER_CHECK(IsSetMachai)
// The battle interface is open and a henchman waits to be called; fails without the interface.
FIGHTNS_PLAYER_CHECK(IsCanCallMachai)
// The battle interface is open and shows the skill of slot "id"; fails without the interface.
FIGHTNS_PLAYER_CHECK(IsCanUseSkill)
// The amount is not below "num", both read as unsigned 32-bit numbers.
FIGHTNS_PLAYER_CHECK(IsHaveDiamond)
FIGHTNS_PLAYER_CHECK(IsHaveDragonSoul)
FIGHTNS_PLAYER_CHECK(IsHaveGold)
// Ids 10000 to 56999 are looked for in the equipment list, the others in the item list.
FIGHTNS_PLAYER_CHECK(IsHaveItem)
// The current quest is "questId" and, unless "state" is 0, in that state.
FIGHTNS_PLAYER_CHECK(IsInQuest)
FIGHTNS_PLAYER_CHECK(IsJobEqual)
FIGHTNS_PLAYER_CHECK(IsFinishGuide)
FIGHTNS_PLAYER_CHECK(CheckAchievementFinished)
// Sends the claim of achievement "id" (411) and succeeds without waiting for its answer.
FIGHTNS_PLAYER_CHECK(FinishAchievement)

#undef FIGHTNS_PLAYER_CHECK

// Asks for the worn equipment (26, bag type 4) and waits for a good answer of that bag; then
// succeeds when a worn piece has the id "id". Error answers and other bags keep it waiting.
class IsHaveEquip : public BehaviorAction {
public:
    ~IsHaveEquip() override { stopListening(); }
    void onEnter() override;
    void onExit() override { stopListening(); }
    void onBagAnswer(TEvent* event);

private:
    void stopListening();
    TEventHandle<IsHaveEquip> handle() { return TEventHandle<IsHaveEquip>(this, &IsHaveEquip::onBagAnswer); }
    bool m_listening = false;
};

// Asks for the achievement list (216) and ends with success on the first answer (217).
class WaitGetAchievementList : public BehaviorAction {
public:
    ~WaitGetAchievementList() override { stopListening(); }
    void onEnter() override;
    void onExit() override { stopListening(); }
    void onAnswerAchievenList(TEvent* event);

private:
    void stopListening();
    TEventHandle<WaitGetAchievementList> handle() {
        return TEventHandle<WaitGetAchievementList>(this, &WaitGetAchievementList::onAnswerAchievenList);
    }
    bool m_listening = false;
};

// Asks the henchmen model to refresh and ends with success once it says so (local 2000).
class WaitMachaiInfo : public BehaviorAction {
public:
    ~WaitMachaiInfo() override { stopListening(); }
    void onEnter() override;
    void onExit() override { stopListening(); }
    void onUpdateMachaiData(TEvent* event);

private:
    void stopListening();
    TEventHandle<WaitMachaiInfo> handle() { return TEventHandle<WaitMachaiInfo>(this, &WaitMachaiInfo::onUpdateMachaiData); }
    bool m_listening = false;
};

}  // namespace fightNS
