/*
 * Draws one bag slot from a layout and keeps it in step with an item id, a count and a selected
 * flag. Each setter stores its value and, if that changed, refreshes what depends on it;
 * updateContent turns the id and count into icon, quality frame and number. It deals with the
 * empty slot, id 0, first, and otherwise takes the icon name from the config table that the id
 * range points to. init has to run before the setters can show anything, because it finds the
 * widgets and builds the quality sprite.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryBagSlot.h"

#include <string>

#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/BagNode.ccbi";

bool inRange(int id, int low, int high) { return id >= low && id <= high; }

// The icon frame name of a bag item (empty when it shows none); false when its row is missing.
bool iconNameOf(int id, std::string& name) {
    const GameConfigData& t = *GameConfigData::getInstance();
    if (inRange(id, 92000, 98999)) {
        const tagMaChaiEquipSet* r = t.m_MaChaiEquipSet.getDataById(id);
        if (r != nullptr) name = recordText(r->icon);
        return r != nullptr;
    }
    const tagItemAttrSet* r = t.m_ItemAttrSet.getDataById(id);
    if (r == nullptr) return false;
    // A row that exists gives true even if the name stays empty: 78150 has its icon by range,
    // 79000 only when its row has useRule 5 and kind 8. With an empty name the caller leaves the
    // current picture alone.
    if (inRange(id, 78101, 78299) || inRange(id, 91000, 91999) || (r->useRule == 5 && r->kind == 8)) name = recordText(r->icon);
    return true;
}

}  // namespace

MercenaryEntryBagSlot::~MercenaryEntryBagSlot() {
    if (m_emptyFrame != nullptr) m_emptyFrame->release();
    // The view is still alive here, because the child list that holds it is released only later,
    // in the base destructor.
    if (m_view != nullptr) m_view->purge();
}

bool MercenaryEntryBagSlot::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kLayout, "GUILayer");
    m_frame = m_view->getRegisterNodeByName("fame");
    m_icon = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName("icon"));
    m_light = m_view->getRegisterNodeByName("light");
    m_num = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("num"));
    m_quality = cocos2d::Sprite::create();
    if (m_icon != nullptr && m_icon->getParent() != nullptr) {
        m_quality->setPosition(m_icon->getPosition());
        m_icon->getParent()->addChild(m_quality);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no icon", kLayout);
        m_view->addChild(m_quality);
    }
    // The blank sprite's own frame is the empty look. It is retained because the sprite lets go of
    // it once a quality frame replaces it.
    m_emptyFrame = m_quality->getSpriteFrame();
    if (m_emptyFrame != nullptr) m_emptyFrame->retain();
    addChild(m_view);
    // addChild has taken its own reference, so the one from new is given up and the node tree owns
    // the view.
    m_view->release();
    if (m_frame != nullptr) m_size = m_frame->getContentSize();
    setContentSize(m_size);
    updateContent();
    return true;
}

const cocos2d::Size& MercenaryEntryBagSlot::getContentSize() const { return m_size; }

void MercenaryEntryBagSlot::setItem(int id) {
    // Zero is allowed and means empty; a negative id would turn into a huge number in the unsigned
    // cast of updateContent.
    GAME_ASSERT(id >= 0);
    if (id == m_itemId) return;
    m_itemId = id;
    updateContent();
}

void MercenaryEntryBagSlot::setNum(int count) {
    if (count == m_count) return;
    m_count = count;
    updateContent();
}

void MercenaryEntryBagSlot::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    if (m_light != nullptr) m_light->setVisible(selected);
}

void MercenaryEntryBagSlot::setEmpty() {
    if (m_quality != nullptr) m_quality->removeAllChildren();
    setItem(0);
    setNum(0);
}

bool MercenaryEntryBagSlot::checkTouched(cocos2d::Touch* touch) const {
    GAME_ASSERT(touch);
    if (!isVisible() || m_view == nullptr || !m_view->isVisible() || m_frame == nullptr || m_frame->getParent() == nullptr)
        return false;
    return touchInBox(m_frame, touch);
}

void MercenaryEntryBagSlot::updateContent() {
    if (m_itemId == 0) {
        if (m_icon != nullptr) m_icon->setVisible(false);
        if (m_light != nullptr) m_light->setVisible(m_selected);
        if (m_num != nullptr) m_num->setVisible(false);
        if (m_quality != nullptr && m_emptyFrame != nullptr) m_quality->setSpriteFrame(m_emptyFrame);
        return;
    }
    if (m_num != nullptr) m_num->setVisible(true);
    if (m_icon != nullptr) m_icon->setVisible(true);
    std::string iconName;
    if (!iconNameOf(m_itemId, iconName)) return;  // no row: the previous icon stays
    if (!iconName.empty() && m_icon != nullptr) {
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(iconName.c_str()))
            m_icon->setSpriteFrame(f);
    }
    if (m_light != nullptr) m_light->setVisible(m_selected);
    if (m_icon != nullptr && m_quality != nullptr) {
        // Stacks the three from back to front as frame, quality, icon: with the icon at 5, quality
        // gets 4 and the frame 3.
        m_quality->setLocalZOrder(m_icon->getLocalZOrder() - 1);
        if (m_frame != nullptr) m_frame->setLocalZOrder(m_quality->getLocalZOrder() - 1);
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(m_itemId), m_quality, m_icon, -1);
    }
    if (m_num == nullptr) return;
    // A count of 0 hides the number but keeps the item's icon.
    m_num->setVisible(m_count != 0);
    if (m_count != 0) m_num->setString(std::to_string(m_count));
}

}  // namespace fightNS
