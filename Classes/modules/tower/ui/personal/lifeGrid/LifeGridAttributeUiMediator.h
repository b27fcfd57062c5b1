#pragma once
#include <map>

#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class LifeGridAttributeUiModle : public CModle {};

// Releases the panel when a touch ends outside its background.
class LifeGridAttributeUiController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);

private:
    ViewEvents<LifeGridAttributeUiController> m_events;
};

// Town screen 163, the life grid's attribute tip: what the worn stones add, attribute by
// attribute, the ratios as percentages of their formula divisors. Released by a touch ending
// outside "bg". Main thread only.
class LifeGridAttributeUiMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 163;

    LifeGridAttributeUiMediator();
    void inited() override;
    void initContorler() override;

    // Totals by attribute id; a missing id reads 0.
    void setDate(std::map<int, double>& totals);
    // In the world box of "bg", its edges included.
    bool isInRect(cocos2d::Vec2 point) const;

private:
    cocos2d::Node* bgNode = nullptr;
};

}  // namespace fightNS
