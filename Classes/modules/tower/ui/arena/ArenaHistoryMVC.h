#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class CompetitiveHistoryListAnswer;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// A fight's time as the history shows it, in the device's zone: "MM/DD  hh:mm".
std::string arenaHistoryTime(uint32_t timestamp);

// The arena history (town 57, battle 31): the latest fights, at most ten, in ten slots that
// fill from the bottom four up. Local 339 shows it and asks for them (228); a tap on the close
// button or outside the panel closes it, one inside never does.
class ArenaHistoryController : public CControler {
public:
    static constexpr int kSlots = 10;
    static constexpr int kCloseTouch = 99999;

    ~ArenaHistoryController() override;
    void initModle() override;
    void inited() override;

    void initData(const CompetitiveHistoryListAnswer& answer);
    void close();

private:
    class ArenaHistoryMediator* screen() const;
    void onShow(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);

    bool m_touchPending = false;
    int m_touchTarget = 0;
    ViewEvents<ArenaHistoryController> m_events;
    TEventHandle<ArenaHistoryController> m_show{this, &ArenaHistoryController::onShow};
};

class ArenaHistoryModel : public CModle {
public:
    ~ArenaHistoryModel() override;
    void inited() override;
    ArenaHistoryController* getController() const { return static_cast<ArenaHistoryController*>(m_controller); }
    void onArenaHistoryCall();

private:
    void onArenaHistoryBack(TEvent* event);
    TEventHandle<ArenaHistoryModel> m_history{this, &ArenaHistoryModel::onArenaHistoryBack};
};

class ArenaHistoryMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 57;
    static constexpr unsigned kBattleScreen = 31;
    static constexpr int kShow = 339;

    ArenaHistoryMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    // Slot k's node of that kind ("node", "name", ...), k from 1.
    cocos2d::Node* slot(const char* kind, int k) const { return node(kind + std::to_string(k)); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // a node of the view
};

}  // namespace fightNS
