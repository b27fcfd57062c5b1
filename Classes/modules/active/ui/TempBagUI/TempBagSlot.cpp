/*
 * Turns an item id and a count into one drawn bag cell. init() loads the layout, looks up its
 * nodes by name and adds a sprite of its own for the quality frame. After that setItem(), setNum()
 * and setEmpty() store a value and have updateContent() redraw the cell from the stored id and
 * count. The id's number range decides which configuration table gives the icon. init() must have
 * run before the setters, since they count on the quality sprite.
 */
#include "modules/active/ui/TempBagUI/TempBagSlot.h"

#include <cassert>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/tables/TableRecord.h"
#include "modules/common/IconManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/Mercenary/BagNode.ccbi";

// Both ends belong to the range. The same test picks the table in rowIcon() and the sprite that
// gets dressed in updateContent().
bool isPetItem(int id) { return id >= 105001 && id <= 109900; }

// The icon name of the id's configuration row, or false without the row.
template <class Table>
bool iconOf(Table& table, int id, std::string& icon) {
    const auto* row = table.getDataById(id);
    if (row == nullptr) return false;
    icon = recordText(row->icon);
    return true;
}

// The first matching range wins, and an id outside them falls through to m_ItemAttrSet: 105001 is
// looked up as a pet item, while 105000 and 87300 go to the general table. When the row is
// missing, `icon` keeps its old text.
bool rowIcon(int id, std::string& icon) {
    GameConfigData* t = GameConfigData::getInstance();
    if (isPetItem(id)) return iconOf(t->m_PetItemSet, id, icon);
    if (id >= 92000 && id <= 98999) return iconOf(t->m_MaChaiEquipSet, id, icon);
    if (id >= 10000 && id <= 56999) return iconOf(t->m_EquipAttrSet, id, icon);
    if (id >= 3000000 && id <= 3000000 + 19999) return iconOf(t->m_FashionItemSet, id, icon);
    return iconOf(t->m_ItemAttrSet, id, icon);
}

}  // namespace

TempBagSlot::~TempBagSlot() = default;

bool TempBagSlot::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUILayer");
    // A cast gives null when the layout lacks the node or holds another type under that name, so
    // later uses test these pointers.
    m_frame = dynamic_cast<cocos2d::Sprite*>(node("fame"));
    m_icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    m_light = node("light");
    m_num = dynamic_cast<cocos2d::Label*>(node("num"));
    addChild(m_view);
    m_quality = cocos2d::Sprite::create();
    // The quality sprite becomes the icon's sibling at the same spot, because local z-orders only
    // compare children of one parent. Without an icon it goes straight into the view.
    if (m_icon != nullptr && m_icon->getParent() != nullptr) {
        m_quality->setPosition(m_icon->getPosition());
        m_icon->getParent()->addChild(m_quality);
    } else {
        m_view->addChild(m_quality);
    }
    // Taken while the sprite has no picture yet. updateContent() puts this frame back to blank the
    // sprite, so it must be read before the first redraw.
    m_emptyFrame.hold(m_quality->getSpriteFrame());
    m_itemId = 0;
    m_count = 0;
    updateContent();
    return true;
}

cocos2d::Node* TempBagSlot::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

// Falls back to the node's own size while there is no frame, as during the base class's init().
const cocos2d::Size& TempBagSlot::getContentSize() const {
    return m_frame != nullptr ? m_frame->getContentSize() : cocos2d::Node::getContentSize();
}

void TempBagSlot::setItem(int id) {
    assert(id >= 0 && "TempBagSlot: id >= 0");
    if (id == m_itemId) return;
    m_itemId = id;
    updateContent();
}

void TempBagSlot::setNum(int count) {
    if (count == m_count) return;
    m_count = count;
    updateContent();
}

// The children go first because the empty branch of updateContent() leaves them in place.
// setItem(0) and setNum(0) each redraw only if their value really changes.
void TempBagSlot::setEmpty() {
    m_quality->removeAllChildren();
    setItem(0);
    setNum(0);
}

// The frame needs a parent, since its box is measured in the parent's space.
bool TempBagSlot::checkTouched(cocos2d::Touch* touch) {
    assert(touch != nullptr && "TempBagSlot: touch");
    if (!isVisible() || !m_view || !m_view->isVisible() || m_frame == nullptr || m_frame->getParent() == nullptr) return false;
    return touchInBox(m_frame, touch);
}

void TempBagSlot::updateContent() {
    if (m_itemId == 0) {
        for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(m_icon), static_cast<cocos2d::Node*>(m_num), m_light})
            if (n != nullptr) n->setVisible(false);
        if (m_emptyFrame) m_quality->setSpriteFrame(m_emptyFrame.get());
        return;
    }
    if (m_num != nullptr) m_num->setVisible(true);
    if (m_icon != nullptr) m_icon->setVisible(true);
    std::string icon;
    if (!rowIcon(m_itemId, icon)) return;
    if (m_icon != nullptr)
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(icon.c_str())) m_icon->setSpriteFrame(f);
    if (m_light != nullptr) m_light->setVisible(false);
    // A reused cell keeps nothing of the item it showed before: the pet piece over the icon, a
    // recipe's inner frame, the quality frame that pet items leave alone.
    if (m_icon != nullptr) m_icon->removeAllChildren();
    m_quality->removeAllChildren();
    if (m_emptyFrame) m_quality->setSpriteFrame(m_emptyFrame.get());
    // Stacks the cell from the icon downwards: with the icon at 5 the quality sprite gets 4 and
    // the frame 3.
    const int iconZ = m_icon != nullptr ? m_icon->getLocalZOrder() : 0;
    m_quality->setLocalZOrder(iconZ - 1);
    if (m_frame != nullptr) m_frame->setLocalZOrder(m_quality->getLocalZOrder() - 1);
    // Pet items have the layout's own frame dressed, other items the quality sprite, which was
    // blanked above and stays blank for pets.
    cocos2d::Sprite* dressed = isPetItem(m_itemId) ? m_frame : m_quality;
    if (dressed != nullptr && m_icon != nullptr) IconManager::getInstance()->setItemFrame(static_cast<unsigned>(m_itemId), dressed, m_icon, -1);
    if (m_num == nullptr) return;
    // A piece's frame lies over its icon: the count lies over the frame, readable.
    if (m_num->getParent() == m_quality->getParent() && m_num->getLocalZOrder() <= m_quality->getLocalZOrder())
        m_num->setLocalZOrder(m_quality->getLocalZOrder() + 1);
    // A count of 0 hides the number even though an item is shown; a count of 1 is written out.
    if (m_count != 0) {
        m_num->setString(std::to_string(m_count));
        m_num->enableOutline(cocos2d::Color4B::BLACK, 1);
    } else {
        m_num->setVisible(false);
    }
}

}  // namespace fightNS
