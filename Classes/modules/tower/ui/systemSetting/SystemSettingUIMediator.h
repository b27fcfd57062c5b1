#pragma once
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

// Town screen 26, the settings: five switches whose check marks show the stored settings
// (music, other players hidden, sound effects, information, smooth mode), log out, switch role
// and the feedback form. The marks are read from the settings once, when the view is built.
class SystemSettingUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 26;
    enum CheckMark { kMusic, kShield, kSound, kInfo, kSmooth, kCheckMarks };

    SystemSettingUIMediator();
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;
    // Touches follow; true runs the open effect, false the close effect.
    void setVisible(bool visible);
    static void initCheckVisible(cocos2d::Sprite* sprite, bool visible);

    cocos2d::Sprite* getCheckMark(CheckMark mark) const { return m_checks[mark]; }

private:
    cocos2d::Sprite* m_checks[kCheckMarks] = {};
};

}  // namespace fightNS
