#include "modules/tower/ui/personal/fashionDress/FashionTipsMVC.h"

#include <cmath>
#include <cstdio>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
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
constexpr float kCloseReachX = 130.0f, kCloseReachY = 45.0f;

enum class Shown { Whole, Critical, Ratio };
struct AttrLabel {
    int type;
    const char* label;
    Shown shown;
};
constexpr AttrLabel kLabels[] = {
    {1, "SM", Shown::Whole},        {2, "GJ", Shown::Whole},   {3, "FY", Shown::Whole},
    {6, "MZ", Shown::Whole},        {7, "SB", Shown::Whole},   {8, "BJ", Shown::Whole},
    {9, "RX", Shown::Whole},        {10, "BJBL", Shown::Critical}, {24, "JS", Shown::Ratio},
    {25, "ZSBFB", Shown::Ratio},
};

const AttrLabel* labelOf(int type) {
    for (const AttrLabel& l : kLabels)
        if (l.type == type) return &l;
    return nullptr;
}

void writeValue(char* text, size_t size, const AttrLabel& l, int32_t value) {
    const int divisor = l.shown == Shown::Whole ? 0 : TipsNode::getNumByAttributeType(l.type);
    // Without its divisor a ratio reads as a whole number, never a division by zero.
    if (divisor == 0) {
        std::snprintf(text, size, "%d", static_cast<int>(value));
        return;
    }
    const float v = static_cast<float>(value), d = static_cast<float>(divisor);
    const float shown = l.shown == Shown::Critical ? v / d * 100.0f + 200.0f : v * 100.0f / d;
    std::snprintf(text, size, "%0.1f%%", static_cast<double>(shown));
}

}  // namespace

FashionTipsMediator::~FashionTipsMediator() {
    if (m_layer) m_layer->removeFromParentAndCleanup(true);
    m_layer = nullptr;
}

void FashionTipsMediator::initContorler() { m_controller = new FashionTipsControler(); }

bool FashionTipsMediator::isVisiable() { return m_layer && m_layer->getParent() != nullptr && m_layer->isVisible(); }

void FashionTipsMediator::inited() {
    m_layer.adopt(new GUILayer());
    m_layer->loadCCBI(kLayout, "attribute", static_cast<cocos2d::Node*>(getTarget()),
                      cocos2d::Director::getInstance()->getVisibleSize());
    const auto& children = m_layer->getChildren();
    cocos2d::Node* scene = currentSceneNode();
    if (!children.empty() && scene != nullptr) {
        const cocos2d::Size& s = scene->getContentSize();
        children.front()->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: nothing to centre", kLayout);
    }
    m_closeButton = m_layer->getRegisterNodeByName("close");
}

void FashionTipsMediator::setAttrs(const AttrList* attrs) {
    if (attrs == nullptr || !m_layer) return;
    for (const auto& [type, value] : *attrs) {
        const AttrLabel* l = labelOf(type);
        if (l == nullptr) continue;
        auto* label = dynamic_cast<cocos2d::Label*>(m_layer->getRegisterNodeByName(l->label));
        if (label == nullptr) continue;
        char text[32];
        writeValue(text, sizeof text, *l, value);
        label->setString(text);
    }
}

FashionTipsControler::~FashionTipsControler() {
    if (m_boundView == nullptr) return;
    m_boundView->getDispatcher()->removeEventListener(kGUITouchBegan, m_down);
    m_boundView->getDispatcher()->removeEventListener(kGUITouchEnded, m_end);
}

void FashionTipsControler::initModle() { m_modle = new FashionTipsModle(); }

void FashionTipsControler::inited() {
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener(kGUITouchBegan, m_down);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_end);
    m_boundView = view;
}

bool FashionTipsControler::checkTouchDown(cocos2d::Vec2 point) const {
    cocos2d::Node* button = screen()->closeButton();
    if (button == nullptr || button->getParent() == nullptr) return false;
    return nearCentre(button, point, kCloseReachX, kCloseReachY);
}

void FashionTipsControler::onTouchDown(TEvent* event) {
    m_closePressed = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !checkTouchDown(touch->getLocation())) return;
    screen()->closeButton()->setScale(1.1f);
    m_closePressed = true;
}

void FashionTipsControler::onTouchEnd(TEvent* event) {
    if (!m_closePressed) return;
    m_closePressed = false;
    if (cocos2d::Node* button = screen()->closeButton()) button->setScale(1.0f);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchEnd(touch->getLocation())) close();
}

void FashionTipsControler::close() { TowerMediatorManager::getInstance()->releaseMediator(FashionTipsMediator::kTownScreen); }

}  // namespace fightNS
