#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CloseBox.h"

class GUILayer;
class TEvent;
struct tagUnLockCond;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 11, the world map ("ui/TheMapOfTheworld/TheMapOfTheWorld.ccbi"): up to ten city
// buttons on a scrolled map, the arrow over the city the player stands in, the locks of cities
// 2 to 4 and a transfer request (13) for a city the player may enter; the town manager handles
// the answer. Made on first use, then only shown and hidden.
class WorldMapMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 11;

    WorldMapMediator();
    ~WorldMapMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    // The layout layer inside the scrolled map, or null when the layout has none.
    cocos2d::Node* getContentLayer() const { return m_content; }
    // A named node of the layout, or null.

private:
    cocos2d::Node* m_content = nullptr;
};

class WorldMapController : public CControler {
public:
    static constexpr int kCloseMarker = 99999;

    ~WorldMapController() override;
    void initModle() override;
    void inited() override;

    // The first city map (kind 0) with that number, in table order; map 1 without one.
    static int getCityIdByIndex(int index);
    // Both conditions pass; otherwise the first failing one's index and kind are kept.
    bool unLock(const tagUnLockCond* conds);
    // unLock for the map's conditions; a refusal shows its notice.
    bool checkMapAvailable(int mapId);
    // The locks of cities 2 to 4 by the player's state now.
    void initMapData();

    void onShow(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCityClick(int index);

    int failedIndex() const { return m_failedIndex; }
    int failedKind() const { return m_failedKind; }
    int pressedMarker() const { return m_close.pressed() ? kCloseMarker : 0; }

private:
    WorldMapMediator* screen() const { return static_cast<WorldMapMediator*>(m_mediator); }

    template <int N>
    void onCity(TEvent*) {
        onCityClick(N);
    }

    ClosePress m_close;
    int m_failedIndex = -1;
    int m_failedKind = 0;
    TEventHandle<WorldMapController> m_show{this, &WorldMapController::onShow};
    TEventHandle<WorldMapController> m_down{this, &WorldMapController::onTouchDown};
    TEventHandle<WorldMapController> m_up{this, &WorldMapController::onTouchEnd};
    TEventHandle<WorldMapController> m_cities[10] = {
        {this, &WorldMapController::onCity<1>}, {this, &WorldMapController::onCity<2>},
        {this, &WorldMapController::onCity<3>}, {this, &WorldMapController::onCity<4>},
        {this, &WorldMapController::onCity<5>}, {this, &WorldMapController::onCity<6>},
        {this, &WorldMapController::onCity<7>}, {this, &WorldMapController::onCity<8>},
        {this, &WorldMapController::onCity<9>}, {this, &WorldMapController::onCity<10>}};
};

// Refreshes the locks when the player's stage records come (50).
class WorldMapModle : public CModle {
public:
    ~WorldMapModle() override;
    void inited() override;
    void onRaidRecord(TEvent* event);

private:
    TEventHandle<WorldMapModle> m_records{this, &WorldMapModle::onRaidRecord};
};

}  // namespace fightNS
