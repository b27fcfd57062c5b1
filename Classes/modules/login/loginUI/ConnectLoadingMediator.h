#pragma once
#include "inc/LayoutMediator.h"

class GUILayer;

namespace fightNS {

// The connecting screen: login screen 8, town screen 67 and battle screen 11 at once. Its
// looping animation shows in the middle of the running scene while it connects the one game
// connection on local message 7; it closes itself when the connect fails, when it succeeds in
// the login scene, or on local message 308 or 906, and reports the result as 906 (0 connected,
// 1 failed). Each attempt uses a fresh screen: closing releases all three numbers.
class ConnectLoadingMediator : public LayoutMediator {
public:
    static constexpr int kZOrder = 200;

    ConnectLoadingMediator();
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
};

}  // namespace fightNS
