/*
 * Fills the settings singleton from the engine's user defaults; a key that was never stored yields
 * the default passed beside it, which equals the member's initial value.
 */
#include "game/GameSetting.h"

#include "comm/SingletonHolder.h"
#include "engine/UserDefault.h"

namespace fightNS {

GameSetting* GameSetting::getInstance() {
    return SingletonHolder<GameSetting>::Instance();
}

void GameSetting::loadData() {
    cocos2d::UserDefault* defaults = cocos2d::UserDefault::getInstance();
    m_bgSound = defaults->getBoolForKey("BGSOUND_SETTING", true);
    m_effectSound = defaults->getBoolForKey("EFFECTSOUND_SETTING", true);
    m_hidePlayer = defaults->getBoolForKey("SHIELD_SETTING", false);
    m_infoSetting = defaults->getBoolForKey("INFO_SETTING", true);
    m_smoothMode = defaults->getBoolForKey("SMOOTH_MODE", false);
}

}  // namespace fightNS
