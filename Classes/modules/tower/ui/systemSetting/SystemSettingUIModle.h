#pragma once
#include "inc/CModle.h"

namespace fightNS {

// The settings' storage: each switch is written to the user defaults and flushed at once, so
// a change survives a crash.
class SystemSettingUIModle : public CModle {
public:
    void saveSystemSetting(const char* key, bool value);
};

}  // namespace fightNS
