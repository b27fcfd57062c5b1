/*
 * Builds the settings screen and sets its check marks from GameSetting. The sprites are looked up
 * by name in CheckMark order and handed to the controller, which flips them and takes their
 * visibility as the settings' values. Opening and closing go through the view's effects.
 */
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"

#include "engine/Sprite.h"
#include "game/GameSetting.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIControler.h"

namespace fightNS {
namespace {

// Layout names of the marks, in CheckMark order. The shield's mark is our layout's own name.
constexpr const char* kMarkNames[SystemSettingUIMediator::kCheckMarks] = {"checkMusic", "checkShield", "checkSound",
                                                                          "checkInfo", "checkInfo_liuchang"};

}  // namespace

SystemSettingUIMediator::SystemSettingUIMediator() : LayoutMediator(Leave::Purge) {}

void SystemSettingUIMediator::initContorler() { m_controller = new SystemSettingUIControler(); }

void SystemSettingUIMediator::inited() {
    loadLayout("ui/SystemInterface/System.ccbi", "RaidResult");
    // The index ties the name, the sprite and the enum together, so a new mark needs its name at
    // the same position as its enum value. A name the layout lacks gives null, which
    // initCheckVisible accepts.
    for (int i = 0; i < kCheckMarks; ++i)
        m_checks[i] = dynamic_cast<cocos2d::Sprite*>(node(kMarkNames[i]));
    const GameSetting* setting = GameSetting::getInstance();
    initCheckVisible(m_checks[kMusic], setting->isBgSound());
    initCheckVisible(m_checks[kShield], setting->isHidePlayer());
    initCheckVisible(m_checks[kSound], setting->isEffectSound());
    initCheckVisible(m_checks[kInfo], setting->isInfoSetting());
    initCheckVisible(m_checks[kSmooth], setting->isSmoothMode());
}

bool SystemSettingUIMediator::isVisiable() {
    // A view that has been loaded but not attached to a parent counts as not visible.
    return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible();
}

void SystemSettingUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    // Touches are switched before the effect starts, so a closing screen stops taking presses
    // during its animation.
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void SystemSettingUIMediator::initCheckVisible(cocos2d::Sprite* sprite, bool visible) {
    if (sprite != nullptr) sprite->setVisible(visible);
}

}  // namespace fightNS
