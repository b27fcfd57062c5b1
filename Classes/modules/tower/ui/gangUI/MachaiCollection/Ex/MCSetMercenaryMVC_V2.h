#pragma once
#include <cstdint>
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
}  // namespace cocos2d

namespace fightNS {

struct _MercenaryInfo;

// The order of the henchman chooser for a run: free henchmen by fighting capacity, highest
// first, then the one out collecting, then those that plundered today (a strict "comes before").
bool debtChooserOrder(const _MercenaryInfo* a, const _MercenaryInfo* b);

// Town screen 120: the one henchman that goes out, for a collection run (opened over the
// prepare screen) or a plunder of another player's run (opened over the target panel, with the
// skip-fight check box). The opener registers it, calls setEnterFrom (and setPlayerID for a
// plunder), shows it and posts 1542. "onGoClick" hides it; it stays registered until its answer
// (371 or 385) releases it, as do its leave button and a touch begun and ended outside its frame.
class MCSetMercenaru_V2Mediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 120;

    MCSetMercenaru_V2Mediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // True: touches on and the open effect; false: touches off and the close effect, still registered.
    void setVisible(bool visible);
    void setEnterFrom(bool plunder);
    void setPlayerID(unsigned long long id);
    // Shows a henchman of the player's own list.
    void setMercenary(int id);
    // The first n stars; a negative n changes nothing.
    void setStars(int n);
    void setPassAnim(bool skip);

    bool passAnim() const { return m_skipFight; }
    cocos2d::Sprite* qualityFrame() const { return m_qualityFrame; }

private:
    cocos2d::Node *m_rootFrame = nullptr, *m_frame = nullptr, *m_chosenGroup = nullptr;
    cocos2d::Sprite *m_icon = nullptr, *m_iconFrame = nullptr, *m_qualityFrame = nullptr;
    cocos2d::Label *m_level = nullptr, *m_name = nullptr;
    std::vector<cocos2d::Node*> m_stars;
    cocos2d::Node *m_plusGroup = nullptr, *m_skipGroup = nullptr, *m_checkFrame = nullptr, *m_check = nullptr;
    bool m_skipFight = false;
};

class MCSetMercenaru_V2Controllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onStartClicked(TEvent* = nullptr);
    void onLeaveClicked(TEvent* = nullptr);
    void onPlusClicked(TEvent* = nullptr);
    void onCloseHandler();

private:
    MCSetMercenaru_V2Mediator* screen() const { return static_cast<MCSetMercenaru_V2Mediator*>(m_mediator); }
    class MCSetMercenaru_V2Model* model() const;

    bool m_outside = false, m_onFrame = false, m_onCheck = false;
    ViewEvents<MCSetMercenaru_V2Controllor> m_events;
};

class MCSetMercenaru_V2Model : public CModle {
public:
    void inited() override;

    bool sendStartReq();  // true when it went out
    void sendHijackReq();
    // The plunder path: ask for the henchman list, whose arrival (1211) sends the one plunder request.
    void requestPlunder();

    int mercenary() const { return m_mercenary; }
    bool isPlunder() const { return m_plunder; }
    int clientLevel() const { return m_level; }
    unsigned long long playerId() const { return m_player; }
    void setPlunder(bool plunder) { m_plunder = plunder; }
    void setPlayerId(unsigned long long id) { m_player = id; }
    bool isWaitingForList() const { return m_waitingForList; }

private:
    MCSetMercenaru_V2Mediator* screen() const { return dynamic_cast<MCSetMercenaru_V2Mediator*>(getMediator()); }
    void onEnter(TEvent* event);
    void onChoseMercenary(TEvent* event);
    void onMercenaryListBack(TEvent* event);
    void onStartAns(TEvent* event);
    void onHijackANs(TEvent* event);

    int m_mercenary = 0;
    bool m_plunder = false;
    int m_level = 0;
    unsigned long long m_player = 0;
    bool m_waitingForList = false;
    RequestLock m_startOut, m_hijackOut;  // each goes once until an answer comes
    DebtListeners<MCSetMercenaru_V2Model> m_listeners;
};

}  // namespace fightNS
