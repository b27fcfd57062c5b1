// The interface's guide hooks: where each tutorial step of the town points, and when it can.
#include "comm/GameDebugger.h"
#include "inc/GUINode.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {

namespace {
const char* const kTag = "cocos2d-x debug info";

// Bits to be combined: kMenuFunction is 1 | 2 | 4 = 7 and kBareFunction is 1 | 2 | 8 = 11. Open
// and closed must not be asked together, as no menu state meets both.
enum Needs : int {
    kAnyTime = 0,
    kQuiet = 1,        // no unlock animation playing
    kController = 2,   // the controller must stand
    kMenuOpen = 4,     // the button menu must be open (queues ShowBtn)
    kMenuClosed = 8,   // ... closed (queues HideBtn)
};
enum class Layout { Main, Menu };

// `function` is read only when fixedNode is null, so steps with a fixed node pass 0.
struct GuideTarget {
    const char* fixedNode;  // a node of the main layer by name, or null: the slot of `function`
    int function;
    Layout layout;
    int needs;
};

constexpr int kMenuFunction = kQuiet | kController | kMenuOpen;
constexpr int kBareFunction = kQuiet | kController | kMenuClosed;

// False means the step cannot be framed now. A menu in the wrong state gets its animation queued
// and the answer is still false, so the step succeeds on a later call, once the menu's flag has
// changed.
bool guideTo(MainCityUIMediator& city, const GuiPareStruct& step, const GuideTarget& target) {
    if ((target.needs & kQuiet) && MainCityAniManager::getInstance()->getCurrentAniState() != 0) return false;
    // The open flag lives in the controller, so a menu bit needs it even where kController is not
    // given.
    if (target.needs & (kController | kMenuOpen | kMenuClosed)) {
        MainCityUIController* control = city.getMainCityControl();
        if (control == nullptr) {
            GameDebugger::sendLog(kTag, 0, "guide hook: control");
            return false;
        }
        const bool open = control->isButtonPanelOpen();
        if ((target.needs & kMenuOpen) && !open) {
            control->ShowBtn();
            return false;
        }
        if ((target.needs & kMenuClosed) && open) {
            control->HideBtn();
            return false;
        }
    }
    // A function that stands in no slot has no name, and the step waits.
    const char* name = target.fixedNode != nullptr ? target.fixedNode : MainCityButtons::getButtonName(target.function);
    if (name == nullptr) return false;
    cocos2d::Node* node = nullptr;
    // The name does not tell its layout: slots of panel 0 lie on the main layer, those of panels 1
    // and 2 in the menu. The target has to name the layout its function is placed in.
    if (target.layout == Layout::Main)
        node = city.node(name);
    else if (GUINode* menu = city.getButtonMenu())
        node = menu->getRegisterNodeByName(name);
    if (node == nullptr) return false;
    // An overlay of the asked kind already up stays as it is.
    GuideOverlays& overlays = city.guides();
    // Circle and rectangle overlays are held apart, so one kind being up does not stop the other.
    if (step.circle ? overlays.layer != nullptr : overlays.rectLayer != nullptr) return true;
    // The corner passes through the transforms of the node and its parents, but the size is the
    // plain content size and ignores scaling.
    const cocos2d::Rect rect(node->convertToWorldSpace(cocos2d::Vec2::ZERO), node->getContentSize());
    return overlays.frame(&step, rect);
}
}  // namespace

bool MainCityUIMediator::ClickSecrectaryGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {"secretary", 0, Layout::Main, kController});
}
// The node is looked up in the menu layout, yet the step wants the menu closed: an open one is
// sent HideBtn first.
bool MainCityUIMediator::ClickBagGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 1, Layout::Menu, kBareFunction});
}
bool MainCityUIMediator::ClickSkillGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 8, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickStrengthGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 7, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickDragonGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 10, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickLieMingGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 11, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickGuildGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 9, Layout::Menu, kBareFunction});
}
bool MainCityUIMediator::ClickFriendGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 12, Layout::Menu, kBareFunction});
}
bool MainCityUIMediator::ClickActivityGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 2, Layout::Menu, kMenuFunction});
}
// No condition at all: this step can be framed during an unlock animation and with the menu in
// either state.
bool MainCityUIMediator::ClickHeadIconGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {"headIcon", 0, Layout::Main, kAnyTime});
}
// Looked up on the main layer, so the menu's state does not matter; a running unlock animation
// still holds the step back.
bool MainCityUIMediator::ClickShopGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 16, Layout::Main, kQuiet});
}
bool MainCityUIMediator::ClickTaskGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 4, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickGiftGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 17, Layout::Main, kQuiet});
}
bool MainCityUIMediator::ClickMachaiGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 6, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickRankGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 14, Layout::Menu, kMenuFunction});
}
bool MainCityUIMediator::ClickShilianchouGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 19, Layout::Main, kQuiet});
}
bool MainCityUIMediator::ClickJingjiGuide(const GuiPareStruct& step) {
    return guideTo(*this, step, {nullptr, 36, Layout::Menu, kMenuFunction});
}

}  // namespace fightNS
