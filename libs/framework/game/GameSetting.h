#pragma once

namespace fightNS {

// The player's settings, read from the engine's user defaults at start-up. The setters change
// memory only: the settings screen writes the user defaults itself. Main thread only.
class GameSetting {
public:
    static GameSetting* getInstance();

    // "BGSOUND_SETTING" (default on), "EFFECTSOUND_SETTING" (on), "SHIELD_SETTING" (off),
    // "INFO_SETTING" (on), "SMOOTH_MODE" (off).
    void loadData();

    void setBgSound(bool on) { m_bgSound = on; }
    void setEffectSound(bool on) { m_effectSound = on; }
    void setHidePlayer(bool on) { m_hidePlayer = on; }
    void setInfoSetting(bool on) { m_infoSetting = on; }
    // Takes effect at the next start.
    void setSmoothMode(bool on) { m_smoothMode = on; }
    bool isBgSound() const { return m_bgSound; }
    bool isEffectSound() const { return m_effectSound; }
    bool isHidePlayer() const { return m_hidePlayer; }
    bool isInfoSetting() const { return m_infoSetting; }
    bool isSmoothMode() const { return m_smoothMode; }

private:
    bool m_bgSound = true;
    bool m_effectSound = true;
    bool m_hidePlayer = false;
    bool m_infoSetting = true;
    bool m_smoothMode = false;
};

}  // namespace fightNS
