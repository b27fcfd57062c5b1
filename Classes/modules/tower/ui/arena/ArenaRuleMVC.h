#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CloseBox.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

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

// The arena rules' touches: only the close button, pressed and released on it, closes.
class ArenaRuleController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void close();

private:
    class ArenaRuleMediator* screen() const;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);

    ClosePress m_close;
    ViewEvents<ArenaRuleController> m_events;
};

// Holds nothing: the rules come from the tables.
class ArenaRuleModel : public CModle {};

// The arena rules (town 59, battle 33): the daily rewards of up to thirteen rank bands and the
// player's own band, rebuilt from the tables and the stored arena place on every showing.
class ArenaRuleMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 59;
    static constexpr unsigned kBattleScreen = 33;
    static constexpr int kRows = 13;

    ArenaRuleMediator();
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    void resetData();
    void initData();
    void initPlayerData(int bandId);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }

private:
    void showItems(int row, int rewardId);

    cocos2d::extension::ScrollView* m_scroll = nullptr;  // a node of the view
};

}  // namespace fightNS
