/*
 * Shows the player's pet pieces as a scrolling grid of cells and opens item tips for the one
 * touched. reloadData copies the pieces from the pet manager, plans the grid from the size of a
 * sample cell and fills cells through getSlot, which keeps them for reuse. A cell redraws itself
 * when its id or count changes. Touches reach the view under the grid, where the cells are tested
 * first and the grid area after them. Closing hides the view, and reloadData is what shows it
 * again.
 */
#include "modules/tower/ui/pet/PetBagUI.h"

#include <cassert>
#include <string>

#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/BagGrid.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kCloseSound = 7;

// Returns null when init fails. On success the object is autoreleased, so the caller must add it
// to a parent or retain it, or it goes when the pool is next drained.
template <class T>
T* make() {
    auto* n = new T();
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

}  // namespace

// ---------------------------------------------------------------- cell

PetBagSlot* PetBagSlot::create() { return make<PetBagSlot>(); }

PetBagSlot::~PetBagSlot() = default;

bool PetBagSlot::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/Mercenary/BagNode.ccbi", "GUILayer");
    // A cast leaves its pointer null if the layout has no such node or one of another type, which
    // is why later code tests these members before using them.
    m_frame = dynamic_cast<cocos2d::Sprite*>(node("fame"));
    m_icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    m_light = node("light");
    m_num = dynamic_cast<cocos2d::Label*>(node("num"));
    addChild(m_view);
    m_itemId = 0;
    m_count = 0;
    m_highlight = false;
    // Drawn directly because setItem(0) and setNum(0) return early on a new cell, whose fields
    // already hold 0, and the layout's sample icon and number would stay visible.
    redraw();
    return true;
}

cocos2d::Node* PetBagSlot::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// The grid is planned from this size and the tips are placed by it, so both follow the frame
// picture.
const cocos2d::Size& PetBagSlot::getContentSize() const {
    return m_frame != nullptr ? m_frame->getContentSize() : cocos2d::Node::getContentSize();
}

// Id 0 is valid and means empty. A filled cell is changed by setItem and then setNum: going from
// item 7 with 3 pieces to item 9 with 5, it is first redrawn as item 9 with the old 3, and setNum
// corrects that at once.
void PetBagSlot::setItem(int id) {
    assert(id >= 0 && "PetBagUI: id >= 0");
    if (id == m_itemId) return;
    m_itemId = id;
    redraw();
}

void PetBagSlot::setNum(int count) {
    if (count == m_count) return;
    m_count = count;
    redraw();
}

void PetBagSlot::setEmpty() {
    // What setItemFrame hung over the icon goes with the item.
    if (m_icon != nullptr) m_icon->removeAllChildren();
    // redraw hides the icon and number of an empty cell but not the frame, so decorations left on
    // the frame would still show.
    if (m_frame != nullptr) m_frame->removeAllChildren();
    setItem(0);
    setNum(0);
}

bool PetBagSlot::checkTouched(cocos2d::Touch* touch) {
    assert(touch != nullptr && "PetBagUI: touch");
    if (!isVisible() || m_view == nullptr || !m_view->isVisible() || m_frame == nullptr) return false;
    cocos2d::Node* space = m_frame->getParent();
    if (space == nullptr) return false;
    // The bounding box is in the coordinates of the frame's parent, so the touch is converted to
    // that space and the test stays right while the grid scrolls.
    return m_frame->getBoundingBox().containsPoint(space->convertToNodeSpace(touch->getLocation()));
}

// Brings the child nodes in line with the id, count and highlight. Id 0 hides the icon and number
// but leaves the highlight under its own flag.
void PetBagSlot::redraw() {
    if (m_itemId == 0) {
        if (m_icon) m_icon->setVisible(false);
        if (m_num) m_num->setVisible(false);
        if (m_light) m_light->setVisible(m_highlight);
        return;
    }
    if (m_num) m_num->setVisible(true);
    if (m_icon) m_icon->setVisible(true);
    if (isPetBagItem(m_itemId)) {
        const tagPetItemSet* row = GameConfigData::getInstance()->m_PetItemSet.getDataById(m_itemId);
        if (row == nullptr) return;
        // Without a sprite frame from the icon manager, the icon keeps the picture it has.
        if (m_icon != nullptr)
            if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(recordText(row->icon).c_str()))
                m_icon->setSpriteFrame(frame);
    }
    if (m_light) m_light->setVisible(m_highlight);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(m_itemId), m_frame, m_icon, -1);
    if (m_num == nullptr) return;
    // A count of 0 hides the number while the item itself stays visible.
    if (m_count != 0) {
        m_num->setString(std::to_string(m_count));
        m_num->setVisible(true);
        m_num->enableOutline(cocos2d::Color4B::BLACK, 1);
    } else {
        m_num->setVisible(false);
    }
}

// ---------------------------------------------------------------- widget

PetBagLayer* PetBagLayer::create() { return make<PetBagLayer>(); }

PetBagLayer::~PetBagLayer() {
    if (m_view) m_view->purge();
    m_view = nullptr;
}

bool PetBagLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/CopyActivites/ChongwuBag.ccbi", "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setTouchEnabled(true);
    centreView(m_view, this);
    m_sv = dynamic_cast<cocos2d::extension::ScrollView*>(m_view->getRegisterNodeByName("sv"));
    if (m_sv != nullptr) {
        // The container comes first because the scroll view applies the content size and offset
        // set below to it.
        m_sv->setContainer(cocos2d::Layer::create());
        m_sv->setViewSize(cocos2d::Size(kViewWidth, kViewHeight));
        m_sv->setContentSize(cocos2d::Size(0, kViewHeight));
        m_sv->setContentOffset(cocos2d::Vec2(0, 0), false);
        m_sv->setClippingToBounds(true);
        m_sv->setBounceable(true);
        // The cells are hit-tested by the view under the grid.
        m_sv->setSwallowsTouches(false);
        m_content = cocos2d::Node::create();
        m_sv->getContainer()->addChild(m_content);
    }
    m_close = m_view->getRegisterNodeByName("close");
    m_events.on(m_view, kGUITouchBegan, this, &PetBagLayer::onTouchBegan);
    m_events.on(m_view, "onCertainClick", this, &PetBagLayer::onCloseClick);
    m_margin = m_gap = 5.0f;
    // Added after the loaded layout, so the holder is a child of the view and not of the scrolled
    // content, and tips are not clipped with the cells.
    m_tipsHolder = cocos2d::Node::create();
    m_view->addChild(m_tipsHolder);
    return true;
}

// Makes every missing cell up to the index: with 4 cells, index 6 adds three. The index must not
// be negative. The list holds plain pointers; the cells are kept alive by m_content as their
// parent. If a cell cannot be made the result is null, and those made before it stay.
PetBagSlot* PetBagLayer::getSlot(int index) {
    while (static_cast<int>(m_slots.size()) <= index) {
        PetBagSlot* cell = PetBagSlot::create();
        if (cell == nullptr) return nullptr;
        if (m_content != nullptr) m_content->addChild(cell);
        m_slots.push_back(cell);
    }
    return m_slots[static_cast<size_t>(index)];
}

void PetBagLayer::reloadData() {
    m_view->setVisible(true);
    m_view->setTouchEnabled(true);
    if (m_sv == nullptr || m_content == nullptr) return;
    // This cell is measured and never added to a parent, so the autorelease pool disposes of it.
    PetBagSlot* probe = PetBagSlot::create();
    if (probe == nullptr) return;
    // The pieces are keyed by position, but cells are filled by a running index. Entries keyed 2,
    // 5 and 9 become elements 0, 1 and 2 in iteration order, leaving no gaps.
    std::vector<std::pair<uint32_t, uint32_t>> pieces;
    for (const auto& [position, piece] : GameServerData::getInstance()->getPetManage()->getPieces())
        pieces.emplace_back(piece.itemId, piece.count);
    const BagGrid grid = planBagGrid(m_sv->getViewSize(), probe->getContentSize(), m_margin, m_gap, pieces.size());
    const bool laid = layOutBagCells(grid, pieces.size(), m_slots, [this](int i) { return getSlot(i); },
                                     [&pieces](PetBagSlot* cell, size_t i) {
                                         // Both setters skip a value that a reused cell already
                                         // holds.
                                         cell->setItem(static_cast<int>(pieces[i].first));
                                         cell->setNum(static_cast<int>(pieces[i].second));
                                     });
    if (laid) showBagGrid(grid, m_sv, m_content);
}

bool PetBagLayer::checkTouchSV(cocos2d::Touch* touch) { return touchOnBagGrid(touch->getLocation(), m_close, m_sv); }

// The first cell hit ends the search. An empty cell takes the touch without opening tips or
// closing the bag; a touch that hits no cell closes it unless it lies on the grid.
void PetBagLayer::onTouchBegan(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    for (PetBagSlot* cell : m_slots) {
        if (!cell->checkTouched(touch)) continue;
        if (!cell->isEmpty()) showRewardTips(cell->getItemId(), cell);
        return;
    }
    if (!checkTouchSV(touch)) close();
}

void PetBagLayer::showRewardTips(int itemId, cocos2d::Node* cell) {
    if (cell == nullptr || cell->getParent() == nullptr || m_tipsHolder == nullptr) return;
    const cocos2d::Vec2 at = worldPositionOf(cell);
    m_tipsHolder->setLocalZOrder(cell->getLocalZOrder() + 2);
    // The y axis points up, so below means a smaller y: a 100 by 100 cell at (200, 300) puts the
    // tips at (250, 250).
    const cocos2d::Size& s = cell->getContentSize();
    // The tips layer holds the panel and deletes it when it closes.
    showItemTips(itemId, cocos2d::Vec2(at.x + s.width / 2, at.y - s.height / 2), m_tipsHolder, kTipsPetItems);
}

// Hides the view and stops its touches together; reloadData turns both on again. The cells stay in
// place for reuse.
void PetBagLayer::close() {
    m_view->setVisible(false);
    m_view->setTouchEnabled(false);
}

// The sound belongs to the button: a touch outside the grid calls close() directly and closes
// silently.
void PetBagLayer::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    close();
}

}  // namespace fightNS
