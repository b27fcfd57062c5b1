#pragma once

namespace fightNS {

// The main city's manager. Here only the way out of the city back to login; entering the
// city and its loading come with the main city.
class TowerManager {
public:
    // Releases every town screen and switches to the login scene, built anew even when it is
    // the current one.
    static void exitTowerBackToLogin();
};

}  // namespace fightNS
