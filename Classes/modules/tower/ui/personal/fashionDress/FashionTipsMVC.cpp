/*
 * Fills a small tip with attribute values and closes it on a press and release. The mediator loads
 * the layout and keeps the close button; setAttrs then maps each attribute type through a fixed
 * table to a named label and a number format. The controller feeds touches to the close press and
 * releases the screen when it completes. setAttrs does nothing before the view is loaded.
 */
#include "modules/tower/ui/personal/fashionDress/FashionTipsMVC.h"

#include <cmath>
#include <cstdio>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/FashionInterface/FashionTips.ccbi";

enum class Shown { Whole, Critical, Ratio };
struct AttrLabel {
    int type;
    const char* label;
    Shown shown;
};
// Each label string is also the node name looked up in the layout, so a new row needs a node of
// that name.
constexpr AttrLabel kLabels[] = {
    {1, "SM", Shown::Whole},        {2, "GJ", Shown::Whole},   {3, "FY", Shown::Whole},
    {6, "MZ", Shown::Whole},        {7, "SB", Shown::Whole},   {8, "BJ", Shown::Whole},
    {9, "RX", Shown::Whole},        {10, "BJBL", Shown::Critical}, {24, "JS", Shown::Ratio},
    {25, "ZSBFB", Shown::Ratio},
};

const AttrLabel* labelOf(int type) {
    // Types outside the table give null, and setAttrs skips them.
    for (const AttrLabel& l : kLabels)
        if (l.type == type) return &l;
    return nullptr;
}

void writeValue(char* text, size_t size, const AttrLabel& l, int32_t value) {
    // A whole value needs no divisor, so 0 doubles as the mark for plain printing below.
    const int divisor = l.shown == Shown::Whole ? 0 : TipsNode::getNumByAttributeType(l.type);
    // Without its divisor a ratio reads as a whole number, never a division by zero.
    if (divisor == 0) {
        std::snprintf(text, size, "%d", static_cast<int>(value));
        return;
    }
    const float v = static_cast<float>(value), d = static_cast<float>(divisor);
    // With value 50 and divisor 1000, a ratio shows 5.0%, while the critical one starts from a
    // base of 200 and shows 205.0%.
    const float shown = l.shown == Shown::Critical ? v / d * 100.0f + 200.0f : v * 100.0f / d;
    std::snprintf(text, size, "%0.1f%%", static_cast<double>(shown));
}

}  // namespace

void FashionTipsMediator::initContorler() { m_controller = new FashionTipsControler(); }

void FashionTipsMediator::inited() {
    loadLayout(kLayout, "attribute");
    const auto& children = m_view->getChildren();
    cocos2d::Node* scene = currentSceneNode();
    // An empty layout has no front child to centre, and without a scene there is no size to centre
    // it in.
    if (!children.empty() && scene != nullptr) {
        const cocos2d::Size& s = scene->getContentSize();
        children.front()->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: nothing to centre", kLayout);
    }
    m_closeButton = node("close");
}

void FashionTipsMediator::setAttrs(const AttrList* attrs) {
    if (attrs == nullptr || !m_view) return;
    for (const auto& [type, value] : *attrs) {
        const AttrLabel* l = labelOf(type);
        if (l == nullptr) continue;
        auto* label = node<cocos2d::Label>(l->label);
        // A layout may lack a label; the other attributes are still written.
        if (label == nullptr) continue;
        char text[32];
        writeValue(text, sizeof text, *l, value);
        label->setString(text);
    }
}

void FashionTipsControler::initModle() { m_modle = new FashionTipsModle(); }

void FashionTipsControler::inited() {
    m_events.bindTouches(screen()->getView(), this, &FashionTipsControler::onTouchDown,
                         &FashionTipsControler::onTouchEnd, {});
}

bool FashionTipsControler::checkTouchDown(cocos2d::Vec2 point) const {
    cocos2d::Node* button = screen()->closeButton();
    if (button == nullptr || button->getParent() == nullptr) return false;
    return nearCentre(button, point, kCloseBox.halfWidth, kCloseBox.halfHeight);
}

void FashionTipsControler::onTouchDown(TEvent* event) { m_close.began(screen()->closeButton(), touchOfEvent(event)); }

void FashionTipsControler::onTouchEnd(TEvent* event) {
    // close() releases the screen that made this controller, so nothing of `this` is used after
    // it.
    if (m_close.ended(screen()->closeButton(), touchOfEvent(event))) close();
}

void FashionTipsControler::close() { TowerMediatorManager::getInstance()->releaseMediator(FashionTipsMediator::kTownScreen); }

}  // namespace fightNS
