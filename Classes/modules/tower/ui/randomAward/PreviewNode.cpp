/*
 * Lays out one section of the prize preview in two passes. The first pass, addItem, collects ids
 * by grade and sizes the background; the second, sortData, builds a cell for each id from the
 * highest grade down. Both passes number the prizes with the same counter, and the icons made are
 * handed to PreviewManager.
 */
#include "modules/tower/ui/randomAward/PreviewNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/randomAward/PreviewManager.h"
#include "modules/tower/ui/randomAward/PrizeEffects.h"
#include "modules/tower/ui/randomAward/RewardNode.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/SignIn/PreviewNode.ccbi";
constexpr float kRow = 130, kColumn = 128, kFrameWidth = 650;
constexpr int kIconZ = 100;

bool in(int id, int low, int high) { return id >= low && id <= high; }

}  // namespace

// After addChild the container holds the view, so the reference from new is given up and m_view
// stays a plain pointer, valid as long as the container keeps its child.
PreviewNode::PreviewNode(cocos2d::Node* container) {
    auto* view = new GUINode();
    view->loadCCBI(kLayout, "GUINode");
    m_view = view;
    m_frame = view->getRegisterNodeByName("frame");
    if (container != nullptr) container->addChild(view);
    view->release();  // the container keeps it
}

// Narrower than prizeGradeById: ids 8000-9999 and 91000-91999 have a grade there but count as 0
// here.
int PreviewNode::getItemColorById(int id) {
    if (in(id, 70000, 89999) || in(id, 10000, 56999) || in(id, 101000, 101999) || in(id, 92000, 98999))
        return prizeGradeById(id);
    return 0;
}

// Rows are rounded up: the sixth prize makes (6 + 4) / 5 = 2 rows, a frame 130 * 2 + 30 = 290 high
// and a section height of 130 * 2 + 85 = 345.
void PreviewNode::addItem(int id) {
    ++m_count;
    const int rows = (m_count + kColumns - 1) / kColumns;
    if (m_frame != nullptr) m_frame->setContentSize(cocos2d::Size(kFrameWidth, kRow * rows + 30));
    m_height = static_cast<int>(kRow) * rows + 85;
    m_items.emplace(getItemColorById(id), id);
}

cocos2d::Sprite* showPrizeInCell(RewardNode* cell, int id) {
    IconManager* icons = IconManager::getInstance();
    auto* icon = dynamic_cast<cocos2d::Sprite*>(cell->node("icon1"));
    if (icon != nullptr) {
        icon->setLocalZOrder(kIconZ);
        icon->setSpriteFrame(icons->getSpriteFrameById(static_cast<uint64_t>(id)));
        // The tag carries the prize id; playStoneAnimation, for one, looks its row up by it.
        icon->setTag(id);
        icon->setVisible(true);
    }
    if (cocos2d::Node* effect = cell->node("effect1")) effect->setVisible(false);
    if (auto* frame = dynamic_cast<cocos2d::Sprite*>(cell->node("frame1"))) {
        frame->setVisible(true);
        frame->setLocalZOrder(kIconZ - 1);
        if (icon != nullptr) icons->setItemFrame(static_cast<unsigned>(id), frame, icon, -1);
    }
    cell->getView()->setVisible(true);
    return icon;
}

// The counter starts again because initItemData uses it for the cell's place. Walking the multimap
// backwards gives the highest grade first and, within a grade, the latest added.
void PreviewNode::sortData() {
    m_count = 0;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) initItemData(it->second);
}

void PreviewNode::initItemData(int id) {
    ++m_count;
    cocos2d::Node* holder = cocos2d::Node::create();
    auto* cell = new RewardNode(holder);
    IconManager* icons = IconManager::getInstance();
    if (cocos2d::Sprite* icon = showPrizeInCell(cell, id)) PreviewManager::getInstance()->addItemSprite(icon);
    // The seventh prize has c = 6 % 5 = 1 and r = 6 / 5 = 1, so it stands at x = -256 + 128 =
    // -128, y = -90 - 130 = -220.
    const int c = (m_count - 1) % kColumns, r = (m_count - 1) / kColumns;
    holder->setPosition(cocos2d::Vec2(-256.0f + kColumn * c, -90.0f - kRow * r));
    if (auto* name = dynamic_cast<cocos2d::Label*>(cell->node("name"))) {
        name->setString(icons->getItemNameById(static_cast<uint64_t>(id)));
        name->setColor(icons->getItemColorById(static_cast<uint64_t>(id)));
        name->enableOutline(cocos2d::Color4B::BLACK, 1);
        name->setVisible(true);
    }
    m_view->addChild(holder);
}

}  // namespace fightNS
