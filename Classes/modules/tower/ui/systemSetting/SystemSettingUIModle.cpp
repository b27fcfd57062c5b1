/*
 * Stores one boolean under whatever key the caller names and flushes it before returning.
 */
#include "modules/tower/ui/systemSetting/SystemSettingUIModle.h"

#include "engine/UserDefault.h"

namespace fightNS {

void SystemSettingUIModle::saveSystemSetting(const char* key, bool value) {
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    store->setBoolForKey(key, value);
    store->flush();
}

}  // namespace fightNS
