#pragma once
#include <array>
#include <memory>
#include <vector>

#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtListeners.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class MCSetMercenaryModel;

// Town screen 119, the older henchman selection: three henchman slots for a collection (opened
// by 117) or a plunder (opened by 121), with the older requests, which name no henchman. Hiding
// keeps it registered, so its model hears the answer. Main thread only.
class MCSetMercenaryMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 119;
    static constexpr int kSlots = 3;
    static constexpr int kStars = 10;

    // Slot n (1 to 3) of the layout's nodes named with n.
    struct ListNode {
        int index = 0;
        cocos2d::Node* frame = nullptr;
        cocos2d::Node* node = nullptr;
        cocos2d::Node* plus = nullptr;
        cocos2d::Sprite* iconFrame = nullptr;
        cocos2d::Sprite* icon = nullptr;
        cocos2d::Label* level = nullptr;
        cocos2d::Label* name = nullptr;
        std::array<cocos2d::Sprite*, kStars> stars{};

        // Shows one of the player's own henchmen; one the player lacks leaves the slot as it is.
        void setMercenary(int id);
        // Star i shown exactly when i is below `n`.
        void showStars(int n);
        bool isEmpty() const;
    };

    MCSetMercenaryMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // A collection also takes the collection layout: a 450 high window, the buttons and slots
    // lower, no skip box.
    void setIsHijack(bool plunder);
    void setPlayerID(unsigned long long id);
    void setPassAnim(bool skip);
    // Every slot empty: the henchman hidden, the plus shown.
    void hideNodes();
    // True: touches on and the open effect; false: touches off and the close effect, still registered.
    void setVisible(bool visible);

    bool skipsFight() const { return m_skipFight; }
    ListNode* slot(int index) const;
    ListNode* currentSlot() const { return m_current; }
    void setCurrentSlot(ListNode* slot) { m_current = slot; }
    MCSetMercenaryModel* model() const;

private:
    void initSlots();

    std::vector<std::unique_ptr<ListNode>> m_slots;
    ListNode* m_current = nullptr;
    cocos2d::Node* m_rootFrame = nullptr;
    cocos2d::Node* m_buttons = nullptr;
    cocos2d::Node* m_checkNode = nullptr;
    cocos2d::Node* m_checkFrame = nullptr;
    cocos2d::Node* m_check = nullptr;
    bool m_skipFight = true;
};

class MCSetMercenaryControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    // Releases this screen, then the chooser.
    void onReturnClicked(TEvent* = nullptr);
    void onGoClicked(TEvent* = nullptr);
    void onCloseClicked(TEvent* event);
    void onPlusClicked(TEvent* event);
    // Opens the chooser for an empty slot; a filled one does nothing.
    void onTouchNode(MCSetMercenaryMediator::ListNode* slot);

private:
    MCSetMercenaryMediator* screen() const { return static_cast<MCSetMercenaryMediator*>(m_mediator); }
    MCSetMercenaryMediator::ListNode* slotOfSender(TEvent* event) const;

    bool m_outside = false;
    bool m_onCheck = false;
    ViewEvents<MCSetMercenaryControllor> m_events;
};

class MCSetMercenaryModel : public CModle {
public:
    void inited() override;

    int mercenary(int index) const { return m_mercenarys[static_cast<size_t>(index)]; }
    void setMercenary(int index, int id) { m_mercenarys[static_cast<size_t>(index)] = id; }
    bool hasMercenary() const;
    int clientLevel() const { return m_clientLevel; }
    bool isHijack() const { return m_hijack; }
    void setHijack(bool plunder) { m_hijack = plunder; }
    unsigned long long playerId() const { return m_playerId; }
    void setPlayerId(unsigned long long id) { m_playerId = id; }
    // The plunder goes out on the next henchman list.
    void waitForMercenaryList() { m_waitingForList = true; }

    void sendStartReq();
    void sendHijackReq();

private:
    MCSetMercenaryMediator* screen() const { return dynamic_cast<MCSetMercenaryMediator*>(getMediator()); }
    void onEnter(TEvent* event);
    void onChoseMercenary(TEvent* event);
    void onMercenaryListBack(TEvent* event);
    void onStartAns(TEvent* event);
    void onHijackANs(TEvent* event);

    std::array<int, MCSetMercenaryMediator::kSlots> m_mercenarys{{-1, -1, -1}};
    int m_clientLevel = 0;
    bool m_hijack = false;
    unsigned long long m_playerId = 0;
    bool m_waitingForList = false;
    // Answers count only while this screen's own request is out.
    RequestLock m_startOut, m_hijackOut;  // each goes once; only its own answer is taken
    DebtListeners<MCSetMercenaryModel> m_listeners;
};

}  // namespace fightNS
