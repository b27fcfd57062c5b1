#pragma once
#include <vector>

#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/tower/ui/raidUI/RaidController.h"

class GUILayer;
namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class PageScrollView;
struct GuiPareStruct;

// Town screen 12, battle screen 13: the stage map from "ui/CopyInterface/CopyInterface.ccbi",
// one page of nine stage icons per chapter in a paging view, the chapter's star bar and three
// chests below. The icons listed here are sprites of the controller's page layers, which live
// as long as the screen.
class RaidMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 12, kBattleScreen = 13;

    ~RaidMediator() override;
    void inited() override;
    void initContorler() override;
    // Shows or hides the map and its touches, and tells the tutorial.
    void setVisible(bool visible);

    RaidController* getRaidController() const { return static_cast<RaidController*>(m_controller); }
    PageScrollView* getPageView() const { return m_pageView; }
    cocos2d::Node* getPageContainer() const { return m_container; }
    std::vector<cocos2d::Sprite*>& icons() { return m_icons; }
    GuideOverlays& guides() { return m_guides; }

    // The tutorial's hooks: the first stage of the page tagged 1 ("1002"), its first elite
    // stage ("1201"), the elite tab. False when the target is missing.
    bool clickRaidGuide(const GuiPareStruct& guide);
    bool clickEliteRaidGuide(const GuiPareStruct& guide);
    bool clickEliteGuide(const GuiPareStruct& guide);

private:
    bool clickGuide(cocos2d::Node* target, const GuiPareStruct& guide);

    PageScrollView* m_pageView = nullptr;  // a child of "pageView" in the view
    cocos2d::Node* m_container = nullptr;
    std::vector<cocos2d::Sprite*> m_icons;
    GuideOverlays m_guides;
};

}  // namespace fightNS
