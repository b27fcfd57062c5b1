#pragma once
#include "inc/LayoutMediator.h"

class GUILayer;

namespace fightNS {

// The count-down shown just before a player-versus-player fight (battle screen 25): the view
// "ui/Arena/ArenaTime.ccbi" over the target node, shown and animated on 638; the controller
// releases the screen 3,101 ms of server time later. Deleting it removes the view.
class PVPCountingMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreenId = 25;

    PVPCountingMediator();

    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
};

}  // namespace fightNS
