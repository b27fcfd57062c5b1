#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CloseBox.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 192, the fashions' attribute tip: each known attribute of the owned fashions'
// totals in its own label of the layout; percentages by the divisors of formula row 7. A press
// and release on "close" closes it.
class FashionTipsMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 192;
    using AttrList = std::vector<std::pair<int32_t, int32_t>>;

    void inited() override;
    void initContorler() override;
    // Writes the labels of the known types in list order; others are left as they are.
    void setAttrs(const AttrList* attrs);

    cocos2d::Node* closeButton() const { return m_closeButton; }

private:
    cocos2d::Node* m_closeButton = nullptr;
};

class FashionTipsControler : public CControler {
public:
    static constexpr CloseBox kCloseBox{130, 45};

    void initModle() override;
    void inited() override;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    // Whether the point lies within 130 horizontally and 45 vertically of the close button.
    bool checkTouchDown(cocos2d::Vec2 point) const;
    bool checkTouchEnd(cocos2d::Vec2 point) const { return checkTouchDown(point); }
    static void close();

private:
    FashionTipsMediator* screen() const { return static_cast<FashionTipsMediator*>(m_mediator); }
    ClosePress m_close{kCloseBox};
    ViewEvents<FashionTipsControler> m_events;
};

class FashionTipsModle : public CModle {};

}  // namespace fightNS
