#pragma once

namespace fightNS {

// The announcement screen; here only the flag the way back to login clears.
class AnnouncementMediator {
public:
    static bool isEnterGame;
};

}  // namespace fightNS
