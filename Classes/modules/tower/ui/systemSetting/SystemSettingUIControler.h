#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The settings' switches and actions. Every switch plays sound 16, flips its mark and takes the
// mark's new visibility as the setting's new value; nothing goes to the server.
class SystemSettingUIControler : public CControler {
public:
    static constexpr int kSoundSwitch = 16;
    static constexpr int kSoundClose = 7;
    static constexpr int kMsgAddPlayer = 602;
    static constexpr int kMsgRemovePlayer = 603;
    static constexpr int kMsgLoggedIn = 1;
    static constexpr unsigned int kRoleListScreen = 3;
    static constexpr unsigned int kFeedbackScreen = 162;

    void initModle() override;
    void inited() override;
    // Flips the sprite's visibility; the new visibility.
    static bool changeCheckVisible(cocos2d::Sprite* sprite);

    void onMusicClick(TEvent* event);
    void onSoundClick(TEvent* event);
    void onShieldClick(TEvent* event);
    void onScrolling(TEvent* event);
    void onLiuchangClick(TEvent* event);
    void onCloseClick(TEvent* event);
    void onFankuiClick(TEvent* event);
    void onLogOutClick(TEvent* event);
    void onSwitchClick(TEvent* event);

private:
    // Plays the switch sound and flips that mark of the screen.
    bool flip(int mark);
    void save(const char* key, bool value);

    std::vector<TEventHandle<SystemSettingUIControler>> m_handles;
};

}  // namespace fightNS
