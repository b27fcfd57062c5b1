#pragma once
#include <array>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class PageScrollView;
class PetMenuNode;
class PetNode;

// The pet window's input: the five tabs (the renown and pet-boss tabs wait for the days the UI
// row asks after the role's creation), the bag button, taps on the hand-tested cells and menu
// entries, and the rebuilds on 378 and 912.
class PetMainUIController : public CControler {
public:
    static constexpr float kCellReachX = 75, kCellReachY = 90, kTapSlack = 80;

    ~PetMainUIController() override;
    void initModle() override;
    void inited() override;

    void onCloseClick(TEvent* event);
    void onBagClick(TEvent* event);
    void onList1(TEvent* event);
    void onList2(TEvent* event);
    void onList3(TEvent* event);
    void onList4(TEvent* event);
    void onList5(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    void onDataRefresh(TEvent* event);
    void enablePetRedPoint(TEvent* event);

    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void selectPet(int petId);
    void selectMenu(int index);

    int getCurType() const { return m_curType; }

private:
    class PetMainUIMediator* screen() const;
    bool inPageArea(const cocos2d::Vec2& p) const;
    bool inMenuArea(const cocos2d::Vec2& p) const;
    int menuEntryAt(const cocos2d::Vec2& p) const;

    int m_curType = 1;
    bool m_tap = false;
    int m_cellIndex = 0;
    int m_menuIndex = 0;
    ViewEvents<PetMainUIController> m_events;
    TEventHandle<PetMainUIController> m_refresh{this, &PetMainUIController::onDataRefresh};
    TEventHandle<PetMainUIController> m_redPoints{this, &PetMainUIController::enablePetRedPoint};
};

// Town screen 198, the pet window: the type menu in "scroll1", the paged grid of eight cells a
// page under "pageView" with its dots, the total fighting capacity in "fightCap" and the tabs'
// red points. The arrays of ten fix the limits of ten types and ten pages (80 pets) a type.
class PetMainUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 198;
    static constexpr int kSlots = 10, kPageCells = 8, kColumns = 4;
    static constexpr float kPageWidth = 580, kPageHeight = 360, kMenuEntryHeight = 85;
    static constexpr int kBagTag = 16;

    PetMainUIMediator();
    void inited() override;
    void initContorler() override;
    // Showing asks for the pet bag and turns to page 1.
    void setVisible(bool visible);

    void initPageView();
    void initMenuData();
    void initDataByType(int type);
    void clearData();
    void selectPage(int page);
    void setFightCap();

    PageScrollView* getPageView() const { return m_pageView; }
    cocos2d::extension::ScrollView* getMenuView() const;
    PetMenuNode* menuEntry(int i) const { return i >= 0 && i < kSlots ? m_menu[static_cast<size_t>(i)] : nullptr; }
    cocos2d::Node* pageLayer(int p) const { return p >= 0 && p < kSlots ? m_pages[static_cast<size_t>(p)] : nullptr; }
    cocos2d::Sprite* pageDot(int p) const { return p >= 0 && p < kSlots ? m_dots[static_cast<size_t>(p)] : nullptr; }
    const std::vector<PetNode*>& cells() const { return m_cells; }
    PetMainUIController* controller() const { return static_cast<PetMainUIController*>(m_controller); }

private:
    // All below are children within the view, which the screen holds.
    PageScrollView* m_pageView = nullptr;
    cocos2d::Node* m_container = nullptr;
    std::array<PetMenuNode*, kSlots> m_menu{};
    std::array<cocos2d::Node*, kSlots> m_pages{};
    std::array<cocos2d::Sprite*, kSlots> m_dots{};
    std::vector<PetNode*> m_cells;
};

// Sends nothing of its own: the bag request goes out on showing.
class PetMainUIModel : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
