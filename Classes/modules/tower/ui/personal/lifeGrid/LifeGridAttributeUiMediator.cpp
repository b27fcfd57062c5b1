/*
 * Writes the attribute totals handed in by the caller into a tip panel, and has the panel released
 * when a touch ends outside its background. The layout must be loaded by inited before setDate or
 * isInRect can find their nodes. The controller's touch handler asks the mediator where the finger
 * came up and leaves the releasing to the town's manager. No copy of the totals is kept, so
 * changed values show only after another setDate call.
 */
#include "modules/tower/ui/personal/lifeGrid/LifeGridAttributeUiMediator.h"

#include <cstdio>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/HuntingInterface/HuntingTips.ccbi";

// One row of the tip: `label` is the node's name in the layout, `attr` the key into the totals,
// and `percent` picks the ratio format.
struct Line {
    const char* label;
    int attr;
    bool percent;
};
constexpr Line kLines[] = {{"SM", 1, false},   {"GJ", 2, false},   {"FY", 3, false},   {"MZ", 6, false},
                           {"SB", 7, false},   {"BJ", 8, false},   {"RX", 9, false},   {"BJBL", 10, true},
                           {"ZSBFB", 25, true}, {"JS", 24, true}};

}  // namespace

LifeGridAttributeUiMediator::LifeGridAttributeUiMediator()
    : LayoutMediator("cocos2d-x debug info", "~LifeGridAttributeUiMediator") {}

void LifeGridAttributeUiMediator::initContorler() { m_controller = new LifeGridAttributeUiController(); }

void LifeGridAttributeUiMediator::inited() {
    loadLayout(kLayout, "attribute");
    bgNode = node("bg");
}

void LifeGridAttributeUiMediator::setDate(std::map<int, double>& totals) {
    for (const Line& line : kLines) {
        auto* label = dynamic_cast<cocos2d::Label*>(node(line.label));
        // A layout without this label loses one row only; the others are still written.
        if (label == nullptr) continue;
        // Looked up with find, because operator[] would add the missing ids to the caller's map.
        const auto it = totals.find(line.attr);
        const double value = it == totals.end() ? 0.0 : it->second;
        // With a divisor of 1000, a total of 150 prints as 15.0%.
        const int divisor = line.percent ? TipsNode::getNumByAttributeType(line.attr) : 0;
        char text[48];
        // Without its divisor a ratio reads as a whole number, never a division by zero.
        if (divisor != 0)
            std::snprintf(text, sizeof text, "%0.1f%s", static_cast<double>(static_cast<float>(value / divisor) * 100.0f), "%");
        else
            std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
        label->setString(text);
    }
}

bool LifeGridAttributeUiMediator::isInRect(cocos2d::Vec2 point) const {
    // Without a background each point counts as outside, so the next touch end releases the panel.
    if (bgNode == nullptr) return false;
    const cocos2d::Rect box = worldBox(bgNode);
    return point.x >= box.getMinX() && point.x <= box.getMaxX() && point.y >= box.getMinY() && point.y <= box.getMaxY();
}

void LifeGridAttributeUiController::initModle() { m_modle = new LifeGridAttributeUiModle(); }

void LifeGridAttributeUiController::inited() {
    auto* tip = static_cast<LifeGridAttributeUiMediator*>(m_mediator);
    m_events.bindTouches(tip->getView(), this, &LifeGridAttributeUiController::onTouchBegan,
                         &LifeGridAttributeUiController::onTouchEnded, {});
}

// A press decides nothing; only the place where the touch ends matters.
void LifeGridAttributeUiController::onTouchBegan(TEvent*) {}

void LifeGridAttributeUiController::onTouchEnded(TEvent* event) {
    auto* tip = static_cast<LifeGridAttributeUiMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!tip->isVisiable() || touch == nullptr) return;
    if (!tip->isInRect(touch->getLocation()))
        TowerMediatorManager::getInstance()->releaseMediator(LifeGridAttributeUiMediator::kTownScreen);  // `this` is gone
}

}  // namespace fightNS
