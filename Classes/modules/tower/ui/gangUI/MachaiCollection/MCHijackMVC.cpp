/*
 * Loads a plunder target panel and collects its henchman rows and reward cells by numbered node
 * names. The plunder button checks the attempt flag, then prepares the henchman selection under
 * the same target, announces it and shows it. The two leave buttons, or a touch begun and ended on
 * the close picture or outside the frame, release the panel.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCHijackMVC.h"

#include <cstdio>
#include <string>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"

namespace fightNS {

namespace {

constexpr unsigned kHenchmanChooser = 150;
constexpr int kMsgSelectionOpened = 1542;
constexpr int kTextNoAttempts = 329;

// The second number is passed even when the pattern has one placeholder, as printf ignores surplus
// arguments. Names longer than 31 characters would be cut.
std::string numbered(const char* format, int a, int b = 0) {
    char name[32];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

}  // namespace

MCHijackMediator::MCHijackMediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCHijackMediator::initContorler() { m_controller = new MCHijackControllor(); }

void MCHijackMediator::inited() {
    loadLayout("ui/ZhuiZhai/Jielue.ccbi", "jielue");
    auto sprite = [this](const std::string& name) { return dynamic_cast<cocos2d::Sprite*>(node(name.c_str())); };
    auto label = [this](const std::string& name) { return labelNamed(m_view, name.c_str()); };
    for (int r = 0; r < kRows; ++r) {
        ListNode& row = m_rows[static_cast<size_t>(r)];
        // Layout names count from 1 and the arrays from 0: r = 1 with s = 4 finds "stars2_5".
        row.node = node(numbered("node%d", r + 1).c_str());
        row.iconFrame = sprite(numbered("iconFrame%d", r + 1));
        row.icon = sprite(numbered("icon%d", r + 1));
        row.level = label(numbered("lv_num%d", r + 1));
        row.name = label(numbered("name%d", r + 1));
        for (int s = 0; s < kStars; ++s) row.stars[static_cast<size_t>(s)] = sprite(numbered("stars%d_%d", r + 1, s + 1));
    }
    for (int i = 0; i < kItems; ++i) {
        ItemNode& cell = m_items[static_cast<size_t>(i)];
        cell.icon = sprite(numbered("Icon1_%d", i + 1));
        cell.itemFrame = sprite(numbered("itemFrame%d", i + 1));
        cell.num = label(numbered("num%d", i + 1));
        if (cell.itemFrame != nullptr && cell.itemFrame->getParent() != nullptr) {
            // The added frame goes between the item frame and the icon. With the item frame at
            // order 3 it gets 4 and the icon 5, so among siblings the icon stays on top. The
            // parent keeps the sprite alive; the cell has just a plain pointer.
            cell.frame = cocos2d::Sprite::create();
            cell.frame->setPosition(cell.itemFrame->getPosition());
            cell.itemFrame->getParent()->addChild(cell.frame);
            cell.frame->setLocalZOrder(cell.itemFrame->getLocalZOrder() + 1);
            if (cell.icon != nullptr) cell.icon->setLocalZOrder(cell.itemFrame->getLocalZOrder() + 2);
        }
        for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(cell.icon), static_cast<cocos2d::Node*>(cell.itemFrame),
                                 static_cast<cocos2d::Node*>(cell.frame), static_cast<cocos2d::Node*>(cell.num)})
            if (n != nullptr) n->setVisible(false);
    }
}

bool MCHijackMediator::isVisiable() { return shownWithAncestors(m_view); }

void MCHijackControllor::initModle() { m_modle = new MCHijackModel(); }

void MCHijackControllor::inited() {
    using C = MCHijackControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onJIelunClick", &C::onHijackClicked},
                        {"onLeaveClick", &C::onLeaveClicked},
                        {"onCertainClick", &C::onLeaveClicked}});
}

bool MCHijackControllor::onCloseOrOutside(TEvent* event) const {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* frame = screen()->node("rootFrame");
    return touchInBox(screen()->node("close"), touch) || (frame != nullptr && !touchInBox(frame, touch));
}

void MCHijackControllor::onTouchBegan(TEvent* event) {
    m_pressed = onCloseOrOutside(event);
    // The close picture also grows for a press outside the frame, because m_pressed covers both
    // places.
    if (cocos2d::Node* close = screen()->node("close"); m_pressed && close != nullptr) close->setScale(1.1f);
}

void MCHijackControllor::onTouchEnded(TEvent* event) {
    // The scale is restored wherever the touch ends, so a press that slides away cannot leave the
    // picture enlarged.
    if (cocos2d::Node* close = screen()->node("close")) close->setScale(1.0f);
    const bool closing = m_pressed && onCloseOrOutside(event);
    m_pressed = false;
    if (closing) town()->releaseMediator(MCHijackMediator::kScreen);
}

void MCHijackControllor::onHijackClicked(TEvent*) {
    MCHijackMediator* s = screen();
    if (!s->canHijack()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoAttempts);
        return;
    }
    auto* selection = dynamic_cast<MCSetMercenaryMediator*>(town()->getMediator(MCSetMercenaryMediator::kScreen, true));
    if (selection == nullptr) return;
    // Target, mode and player id are set before the message goes out and before the selection is
    // shown, so whoever reacts to either finds them in place.
    selection->registerTarget(s->getTarget());
    selection->setIsHijack(true);
    selection->setPlayerID(s->playerId());
    int forPlunder = -1;
    // The message carries the address of a local variable, which is valid only until this method
    // returns.
    TMessage::getInstance()->sendMsg(kMsgSelectionOpened, &forPlunder);
    selection->setVisible(true);
}

void MCHijackControllor::onLeaveClicked(TEvent*) {
    town()->releaseMediator(kHenchmanChooser);
    // The panel goes last because it made this controller, which must not be used after the
    // release.
    town()->releaseMediator(MCHijackMediator::kScreen);
}

}  // namespace fightNS
