#pragma once
#include <array>

#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// Town screen 210: the three guild boss places with their texts; a place open today is entered,
// which hands over to its chapter screen (209). It asks the server nothing.
class GangSelectBossOfPlaceUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 210;
    static constexpr int kPlaces = 3;

    struct BossItenUI {
        cocos2d::Label* name = nullptr;
        cocos2d::Label* text1 = nullptr;
        cocos2d::Label* text2 = nullptr;
        cocos2d::Node* effect = nullptr;
        cocos2d::extension::ControlButton* button = nullptr;
    };

    GangSelectBossOfPlaceUIMediator();
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    void updataUi();
    bool isInTheBtn(cocos2d::Vec2 point) const;
    void setVisible(bool visible);

    const BossItenUI& place(int n) const { return m_places[static_cast<size_t>(n - 1)]; }

private:
    cocos2d::Node* m_close = nullptr;
    std::array<BossItenUI, kPlaces> m_places{};
};

class GangSelectBossOfPlaceUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent*) {}
    void onTouchEnd(TEvent* event);
    void onCloseClick(TEvent* = nullptr);
    void onCanyu1Click(TEvent* = nullptr) { enter(1); }
    void onCanyu2Click(TEvent* = nullptr) { enter(2); }
    void onCanyu3Click(TEvent* = nullptr) { enter(3); }

private:
    // Releasing this screen deletes the controller: nothing may follow it.
    void enter(int place);
    GangSelectBossOfPlaceUIMediator* screen() const { return static_cast<GangSelectBossOfPlaceUIMediator*>(m_mediator); }
    ViewEvents<GangSelectBossOfPlaceUIController> m_events;
};

class GangSelectBossOfPlaceUIModel : public CModle {};

}  // namespace fightNS
