/*
 * Shows the player's pets by type: a menu of types, pages of pet cells with a row of dots below,
 * and the total fight value. The mediator builds and refills the nodes, while the controller turns
 * touches and messages into calls on it. A touch counts as a tap on a cell or menu entry when it
 * ends on the one it began on; a cell opens the detail screen, an entry switches the type. Cells,
 * pages and menu entries are created when first needed and then reused, while the dots are made
 * anew on each fill. initPageView has to run before initDataByType, which draws nothing without
 * the page view and its container.
 */
#include "modules/tower/ui/pet/PetMainUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/PageScrollView.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetBagUI.h"
#include "modules/tower/ui/pet/PetConfigUIMediator.h"
#include "modules/tower/ui/pet/PetDetailUIMediator.h"
#include "modules/tower/ui/pet/PetMenuNode.h"
#include "modules/tower/ui/pet/PetNode.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "modules/tower/ui/pet/PetTabs.h"

namespace fightNS {
namespace {

// 378 redraws the menu, the cells and the total through onDataRefresh; 912 redraws only the red
// points.
constexpr int kPetListRefreshed = 378, kPetRedPoints = 912;
constexpr int kPetPieceBag = 12;
constexpr int kCloseSound = 7, kBagSound = 1, kTabSound = 22;
// Numbers of the town's screens: kDetail is fetched as a mediator by selectPet, the others are
// opened as tabs by showPetWindowTab.
constexpr unsigned kDetail = 199, kFameAward = 200, kFameRank = 201, kPetBoss = 202, kFollow = 204;
constexpr float kDotGap = 30, kDotY = -200;
// Position of a page's first cell and the steps to the next column and row: the cell in column 1
// of row 1 sits at x = 75 + 145 = 220, y = 270 - 180 = 90.
constexpr float kCellX = 75, kCellY = 270, kCellGapX = 145, kCellGapY = 180;

PetManage* pets() { return GameServerData::getInstance()->getPetManage(); }

}  // namespace

// ---------------------------------------------------------------- controller

PetMainUIController::~PetMainUIController() {
    TMessage::getInstance()->removeMsg(kPetListRefreshed, m_refresh);
    TMessage::getInstance()->removeMsg(kPetRedPoints, m_redPoints);
}

void PetMainUIController::initModle() { m_modle = new PetMainUIModel(); }

PetMainUIMediator* PetMainUIController::screen() const { return static_cast<PetMainUIMediator*>(m_mediator); }

void PetMainUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onReturnClick", this, &PetMainUIController::onCloseClick);
    m_events.on(view, "onBagClick", this, &PetMainUIController::onBagClick);
    m_events.on(view, "onList1", this, &PetMainUIController::onList1);
    m_events.on(view, "onList2", this, &PetMainUIController::onList2);
    m_events.on(view, "onList3", this, &PetMainUIController::onList3);
    m_events.on(view, "onList4", this, &PetMainUIController::onList4);
    m_events.on(view, "onList5", this, &PetMainUIController::onList5);
    m_events.on(view, kGUITouchBegan, this, &PetMainUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &PetMainUIController::onTouchUp);
    m_events.on(view, kGUITouchMoved, this, &PetMainUIController::onTouchMove);
    TMessage::getInstance()->listenMsg(kPetListRefreshed, m_refresh);
    TMessage::getInstance()->listenMsg(kPetRedPoints, m_redPoints);
    // Draws the present state at once, since the message reports only later changes; the event is
    // not used.
    enablePetRedPoint(nullptr);
    // Matches the mediator's inited(), which fills the pages with type 1.
    m_curType = 1;
}

void PetMainUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    closePetWindow();
}

void PetMainUIController::onBagClick(TEvent*) {
    GameMusicTool::playEventByEnum(kBagSound);
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    auto* bag = dynamic_cast<PetBagLayer*>(view->getChildByTag(PetMainUIMediator::kBagTag));
    // The bag layer is found by its tag, so a second click reloads the one already in the view and
    // doesn't stack another on top.
    if (bag == nullptr) {
        bag = PetBagLayer::create();
        if (bag == nullptr) return;
        view->addChild(bag, 0, PetMainUIMediator::kBagTag);
    }
    bag->reloadData();
}

// The first tab is this screen itself, so it only plays the sound.
void PetMainUIController::onList1(TEvent*) { GameMusicTool::playEventByEnum(kTabSound); }

void PetMainUIController::onList2(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    // The sound plays in either case; petTabsOpen() decides whether the tab is opened.
    if (petTabsOpen()) showPetWindowTab(kPetBoss, m_mediator);
}

void PetMainUIController::onList3(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    if (petTabsOpen()) showPetWindowTab(kFameAward, m_mediator);
}

void PetMainUIController::onList4(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    if (!petTabsOpen()) return;
    screen()->setVisible(false);
    showPetWindowTab(kFameRank, m_mediator);
}

void PetMainUIController::onList5(TEvent*) {
    GameMusicTool::playEventByEnum(kTabSound);
    screen()->setVisible(false);
    showPetWindowTab(kFollow, m_mediator);
}

void PetMainUIController::enablePetRedPoint(TEvent*) {
    showPetTabRedPoints(screen()->node("menu_red1"), screen()->node("menu_red2"), screen()->node("menu_red3"));
}

void PetMainUIController::onDataRefresh(TEvent*) {
    screen()->initMenuData();
    // m_curType is kept through the refresh, so the player stays on the type chosen before.
    screen()->initDataByType(m_curType);
    screen()->setFightCap();
}

bool PetMainUIController::inPageArea(const cocos2d::Vec2& p) const {
    cocos2d::Node* holder = screen()->node("pageView");
    if (holder == nullptr) return false;
    // initPageView hangs the page view at minus half its size from this node, so the node's own
    // position is the middle of the area.
    const cocos2d::Vec2 centre = worldPositionOf(holder);
    return std::abs(p.x - centre.x) <= PetMainUIMediator::kPageWidth / 2 &&
           std::abs(p.y - centre.y) <= PetMainUIMediator::kPageHeight / 2;
}

bool PetMainUIController::inMenuArea(const cocos2d::Vec2& p) const {
    cocos2d::extension::ScrollView* menu = screen()->getMenuView();
    if (menu == nullptr) return false;
    // A scroll view's position is its lower left corner, so the area runs right and up from it by
    // the view size, not by the longer content size.
    const cocos2d::Vec2 corner = worldPositionOf(menu);
    const cocos2d::Size size = menu->getViewSize();
    return p.x >= corner.x && p.x <= corner.x + size.width && p.y >= corner.y && p.y <= corner.y + size.height;
}

// The first existing, shown entry whose selection mark holds the point; -1 for none.
int PetMainUIController::menuEntryAt(const cocos2d::Vec2& p) const {
    for (int i = 0; i < PetMainUIMediator::kSlots; ++i) {
        PetMenuNode* entry = screen()->menuEntry(i);
        if (entry == nullptr || !entry->isVisible()) continue;
        cocos2d::Node* mark = entry->node("sel1");
        if (mark == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(mark);
        const cocos2d::Size& s = mark->getContentSize();
        const cocos2d::Vec2 a = mark->getAnchorPoint();
        // The position is that of the anchor point, so the edges are worked out from it: a mark
        // 100 wide with anchor 0.5 at x = 300 spans 250 to 350.
        const float left = at.x - s.width * a.x, bottom = at.y - s.height * a.y;
        if (p.x >= left && p.x <= left + s.width && p.y >= bottom && p.y <= bottom + s.height) return i;
    }
    return -1;
}

bool PetMainUIController::checkTouchDown(cocos2d::Touch* touch) {
    const cocos2d::Vec2 p = touch->getLocation();
    // The area is tested before the cells because the pages lie side by side: a cell on a page
    // scrolled out of sight still has a position and must not be hit.
    if (inPageArea(p)) {
        const std::vector<PetNode*>& cells = screen()->cells();
        for (size_t k = 0; k < cells.size(); ++k) {
            const cocos2d::Vec2 at = worldPositionOf(cells[k]);
            if (std::abs(p.x - at.x) <= kCellReachX && std::abs(p.y - at.y) <= kCellReachY) {
                m_cellIndex = static_cast<int>(k);
                return true;
            }
        }
    }
    // The same goes for the menu: entries scrolled out of its window keep their positions, so the
    // window is tested first.
    if (inMenuArea(p)) {
        m_menuIndex = 0;
        const int i = menuEntryAt(p);
        if (i >= 0) {
            m_menuIndex = i;
            return true;
        }
    }
    return false;
}

void PetMainUIController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 p = touch->getLocation();
    if (inPageArea(p)) {
        // Counts shown cells only, whereas checkTouchDown stores an index into the whole list. The
        // two agree because the shown cells come first in cells().
        int shown = 0;
        for (PetNode* cell : screen()->cells()) {
            if (!cell->isVisible()) continue;
            const cocos2d::Vec2 at = worldPositionOf(cell);
            if (std::abs(p.x - at.x) <= kCellReachX && std::abs(p.y - at.y) <= kCellReachY && shown == m_cellIndex) {
                selectPet(cell->getPetId());
                return;
            }
            ++shown;
        }
    }
    if (inMenuArea(p)) {
        const int i = menuEntryAt(p);
        // Sliding from one entry to another selects neither.
        if (i >= 0 && i == m_menuIndex) selectMenu(i);
    }
}

void PetMainUIController::onTouchDown(TEvent* event) {
    m_tap = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_tap = true;
}

void PetMainUIController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_tap = touch->getLocation().distance(touch->getStartLocation()) <= kTapSlack;
}

void PetMainUIController::onTouchUp(TEvent* event) {
    // Runs for every touch that ends, tap or not, because a swipe may have turned the page and the
    // lit dot has to follow.
    if (PageScrollView* page = screen()->getPageView()) screen()->selectPage(page->getPageNum());
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_tap || touch == nullptr) return;
    // Cleared before the tap is handled, so one touch can select once at most.
    m_tap = false;
    checkTouchUp(touch);
}

void PetMainUIController::selectPet(int petId) {
    auto* detail = dynamic_cast<PetDetailUIMediator*>(town()->getMediator(kDetail, true));
    if (detail == nullptr) return;
    // The detail screen gets this screen's target before it is shown, and the pet last.
    detail->registerTarget(m_mediator->getTarget());
    detail->setVisible(true);
    detail->setPet(petId);
}

void PetMainUIController::selectMenu(int index) {
    PetMenuNode* chosen = screen()->menuEntry(index);
    if (chosen == nullptr) return;
    // Every entry is set, not just the old and the new one, so exactly one stays lit whatever was
    // lit before.
    for (int i = 0; i < PetMainUIMediator::kSlots; ++i)
        if (PetMenuNode* entry = screen()->menuEntry(i)) i == index ? entry->selected() : entry->unselected();
    // The type comes from the entry's bound data, not from its index, as the ids in the type table
    // need not follow the order of the menu.
    m_curType = chosen->getPetType();
    screen()->initDataByType(m_curType);
    // The new type may have fewer pages than the one left, so the view goes back to the first, the
    // page whose dot initDataByType has just lit.
    if (PageScrollView* page = screen()->getPageView()) page->setPageNum(1, false);
}

// ---------------------------------------------------------------- mediator

PetMainUIMediator::PetMainUIMediator() : LayoutMediator(Leave::Purge) {}

void PetMainUIMediator::initContorler() { m_controller = new PetMainUIController(); }

cocos2d::extension::ScrollView* PetMainUIMediator::getMenuView() const {
    return dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll1"));
}

void PetMainUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (!visible) return;
    // Asked for on every showing, so the bag's contents are requested anew each time the screen
    // comes up.
    GameServerData::getInstance()->getBagItems()->RequestBagData(kPetPieceBag);
    if (m_pageView != nullptr) m_pageView->setPageNum(1, false);
}

void PetMainUIMediator::inited() {
    loadLayout("ui/CopyActivites/Chongwu1.ccbi", "IndexLayer");
    // Comes after the layout, whose pageView node it looks up, and before initDataByType, which
    // needs the container found here.
    initPageView();
    m_menu.fill(nullptr);
    m_pages.fill(nullptr);
    m_dots.fill(nullptr);
    setFightCap();
    initMenuData();
    // The first entry is lit by hand to go with the type 1 cells filled in below; later changes go
    // through selectMenu.
    if (m_menu[0] != nullptr) m_menu[0]->selected();
    initDataByType(1);
}

void PetMainUIMediator::setFightCap() {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("fightCap")))
        label->setString(std::to_string(pets()->getPetTotalFC()));
}

void PetMainUIMediator::initPageView() {
    m_pageView = PageScrollView::create(cocos2d::Size(kPageWidth, kPageHeight), nullptr);
    if (m_pageView == nullptr) return;
    // Centres the view on the holder node; inPageArea relies on this.
    m_pageView->setPosition(-kPageWidth / 2, -kPageHeight / 2);
    m_pageView->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_pageView->setBounceable(false);
    m_pageView->setDirection(cocos2d::extension::ScrollView::Direction::HORIZONTAL);
    m_pageView->setDragEnabled(true);
    // The cells are hit-tested by the view's own touch handlers under the pages.
    m_pageView->setSwallowsTouches(false);
    if (cocos2d::extension::ScrollView* menu = getMenuView()) menu->setSwallowsTouches(false);
    if (cocos2d::Node* holder = node("pageView")) holder->addChild(m_pageView);
    else m_view->addChild(m_pageView);
    // No container was passed to create(), so the first child is taken as the scrolling one. Pages
    // are added to it so that they move with the drag.
    m_container = m_pageView->getChildren().empty() ? nullptr : m_pageView->getChildren().front();
}

void PetMainUIMediator::initMenuData() {
    cocos2d::extension::ScrollView* menu = getMenuView();
    if (menu == nullptr) return;
    const ResMapTempete<tagPetTypeSet>& types = GameConfigData::getInstance()->m_PetTypeSet;
    const int n = types.getCount();
    const cocos2d::Size view = menu->getViewSize();
    // At least as high as the view, so that a short menu starts at the top. If entries were 100
    // high in a view of 450, six types would give 600, an offset of -150 and the first entry at
    // 500.
    const float height = std::max(kMenuEntryHeight * static_cast<float>(n), view.height);
    menu->setContentSize(cocos2d::Size(view.width, height));
    menu->setContentOffset(cocos2d::Vec2(0, view.height - height), false);
    for (int i = 0; i < std::min(n, kSlots); ++i) {
        PetMenuNode*& entry = m_menu[static_cast<size_t>(i)];
        // Entries are created and placed on the first call only; a later refresh just binds the
        // type's id again.
        if (entry == nullptr) {
            entry = PetMenuNode::create();
            if (entry == nullptr) continue;
            entry->setPosition(cocos2d::Vec2(0, height - kMenuEntryHeight * static_cast<float>(i + 1)));
            menu->addChild(entry);
        }
        entry->bindData(types.getData()[i].id);
    }
}

void PetMainUIMediator::clearData() {
    // Cells are only hidden, since initDataByType finds them again by their tags, which are the
    // slot numbers within a page.
    for (cocos2d::Node* page : m_pages) {
        if (page == nullptr) continue;
        for (int tag = 0; tag < kPageCells; ++tag)
            if (cocos2d::Node* cell = page->getChildByTag(tag)) cell->setVisible(false);
    }
    // Dots are removed for good because their number and places depend on the page count. The
    // pointers are nulled at once, so selectPage never touches a removed dot.
    for (cocos2d::Sprite*& dot : m_dots) {
        if (dot != nullptr) dot->removeFromParent();
        dot = nullptr;
    }
}

void PetMainUIMediator::initDataByType(int type) {
    clearData();
    if (m_pageView == nullptr || m_container == nullptr) return;
    const int n = pets()->getPetNumByType(type);
    // Rounds up: with 6 cells to a page, 7 pets would take 7 / 6 + 1 = 2 pages and 6 pets just 1.
    // The cap keeps p within m_pages and m_dots.
    const int pages = std::min(n / kPageCells + (n % kPageCells != 0 ? 1 : 0), kSlots);
    m_pageView->setPageSize(pages);
    cocos2d::Node* holder = node("pageView");
    for (int p = 0; p < pages; ++p) {
        cocos2d::Node*& page = m_pages[static_cast<size_t>(p)];
        // Pages stay from type to type. One that the new type doesn't need is left in place with
        // its cells hidden, and setPageSize above gives the view the new count.
        if (page == nullptr) {
            page = cocos2d::Layer::create();
            page->setContentSize(cocos2d::Size(kPageWidth, kPageHeight));
            page->setPosition(cocos2d::Vec2(kPageWidth * static_cast<float>(p), 0));
            m_container->addChild(page);
        }
        if (holder == nullptr) continue;
        cocos2d::Sprite* dot = cocos2d::Sprite::createWithSpriteFrame(IconManager::getInstance()->getSpriteFrameByName("BlueSpotBack.png"));
        if (dot == nullptr) continue;
        dot->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        // Three pages put the dots at -30, 0 and 30. An even count reaches one step further left:
        // four give -60, -30, 0 and 30.
        dot->setPosition(cocos2d::Vec2(-static_cast<float>(pages / 2) * kDotGap + kDotGap * static_cast<float>(p), kDotY));
        holder->addChild(dot);
        m_dots[static_cast<size_t>(p)] = dot;
    }
    // Has to follow the loop above, since it lights a dot that must already exist.
    selectPage(1);
    // Counts only the pets of this type, so they fill the slots without gaps: with 6 cells to a
    // page, pet 7 would go to page 1, slot 1.
    int k = 0;
    for (const PetInfo& pet : pets()->getPets()) {
        if (pet.type != type) continue;
        const int p = k / kPageCells, slot = k % kPageCells;
        ++k;
        cocos2d::Node* page = pageLayer(p);
        // Pets beyond the last page are not drawn; this happens when the page count was capped.
        if (page == nullptr || p >= pages) break;
        auto* cell = dynamic_cast<PetNode*>(page->getChildByTag(slot));
        if (cell == nullptr) {
            cell = PetNode::create();
            if (cell == nullptr) continue;
            cell->setTag(slot);
            cell->setPosition(cocos2d::Vec2(kCellX + kCellGapX * static_cast<float>(slot % kColumns),
                                            kCellY - kCellGapY * static_cast<float>(slot / kColumns)));
            page->addChild(cell);
            // New cells are appended in page and slot order, and each fill starts at the first
            // slot. The shown cells are therefore the front part of m_cells, which the tap check
            // in checkTouchUp depends on.
            m_cells.push_back(cell);
        }
        cell->bindData(pet);
        cell->setVisible(true);
    }
}

void PetMainUIMediator::selectPage(int page) {
    // The light is a child of its dot, so emptying every dot puts out the old one without having
    // to remember which it was.
    for (cocos2d::Sprite* dot : m_dots)
        if (dot != nullptr) dot->removeAllChildren();
    // Pages count from 1 and dots from 0. When there is no such dot, as for a type without pets,
    // nothing is lit.
    cocos2d::Sprite* dot = pageDot(page - 1);
    if (dot == nullptr) return;
    cocos2d::Sprite* lit = cocos2d::Sprite::createWithSpriteFrame(IconManager::getInstance()->getSpriteFrameByName("BlueSpot.png"));
    if (lit == nullptr) return;
    lit->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size& s = dot->getContentSize();
    // A child's position is measured from its parent's lower left corner, so half the dot's size
    // is its middle.
    lit->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    dot->addChild(lit);
}

}  // namespace fightNS
