#pragma once
#include <string>

#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

class ViewPlayerController;

// Another player's view (town 97, battle 35): name, level, VIP, title and fighting capacity
// beside a figure of the role, and the role, attribute, henchman and life-grid tabs, all from one
// player detail (257 answered by 258). An opener binds it, sets z 25, picks the friend buttons
// (isShowAddFriend or setShowBtn) and posts 355 with a pointer to the player's 64-bit id. The
// number follows the town flag wherever it is taken or released.
class ViewPlayerMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 97;
    static constexpr unsigned kBattleScreen = 35;
    static constexpr int kShowPlayer = 355;

    ViewPlayerMediator();

    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    // "add_fri" for a stranger, "delete_fri" for a friend.
    void isShowAddFriend(bool show);
    void setShowBtn(bool show) { m_showBtn = show; }
    bool getShowBtn() const { return m_showBtn; }

    ViewPlayerController* controller() const;
    // Releases 97 or 35 by the town flag; the view is gone afterwards.
    static void close();

private:
    bool m_showBtn = true;
};

}  // namespace fightNS
