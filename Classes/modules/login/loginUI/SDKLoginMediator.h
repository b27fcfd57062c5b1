#pragma once
#include <string>

#include "inc/CMediator.h"
#include "inc/LayoutMediator.h"

class GUILayer;

namespace fightNS {

// Login screen 0, the account login: one button opening the account service's login, whose
// answer is checked with the operator's login service before the start screen (1) takes its
// place; the version labels; the server list asked at opening and once more when its host
// resolves or 5 s pass. Main thread only.
class SDKLoginMediator : public LayoutMediator {
public:
    SDKLoginMediator();
    void inited() override;
    void initContorler() override;

    // Fills the version labels and asks for the server list.
    void updateVestion();
    void setVersion(std::string text);
};

}  // namespace fightNS
