#pragma once
#include "inc/CControler.h"
#include "modules/common/PlainLayerMediator.h"

namespace cocos2d {
class Node;
class Ref;
}  // namespace cocos2d

namespace fightNS {

class MainCityUIMediator;

// The main-city interface's input. Here the world-map button's handler, which the city's left
// border runs; the function buttons come with their features.
class MainCityUIController : public CControler {
public:
    // Opens the world map (town screen 11) on the interface's target.
    void onWorldMapClick(cocos2d::Ref* sender);
    MainCityUIMediator* getCity() const;
};

// Town screen 0, the main-city interface: the view on which popups, the touch blocker and
// overlays are registered, its middle node (the character dialogue's parent), the raid-map
// entry and the world-map handler the city's borders use.
class MainCityUIMediator : public PlainLayerMediator {
public:
    // The character dialogue hangs on the middle node: it goes first, before the view.
    ~MainCityUIMediator() override;
    void inited() override;
    void initContorler() override { m_controller = new MainCityUIController(); }

    // The controller, or null when it is not the interface's own.
    MainCityUIController* getMainCityControl() const { return dynamic_cast<MainCityUIController*>(m_controller); }
    cocos2d::Node* getMidNode() const { return m_midNode; }
    // Commands on; shows the raid map (town screen 12), posting 304 when it was not showing.
    void showRaidMapUI();
    // Touches and visibility of the view; the player stops walking.
    void setVisible(bool visible);

private:
    cocos2d::Node* m_midNode = nullptr;
};

}  // namespace fightNS
