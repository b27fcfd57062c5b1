/*
 * Loads two notices once, keeps them hidden under one root node and replays them on demand.
 * AnimTips fills their labels and sprites, swaps which of the two is visible and restarts the
 * timeline. CommonTipsManage keeps the root alive and moves it from scene to scene. After
 * construction the nodes are reached through ensureFresh, so a rebuilt director is noticed before
 * an old node is touched.
 */
#include "modules/common/CommonTipsManage.h"

#include "comm/SingletonHolder.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/common/IconManager.h"

namespace fightNS {
namespace {

constexpr int kRootZ = 200;

// Null marks a missing row, so the callers can skip the notice and not show an empty one.
const char* chinese(int textId) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    return row ? row->text : nullptr;
}

// A name that is absent, or that belongs to a node of another type, gives null here, so the labels
// and the icon are tested before use.
template <class T>
T* member(GUINode* view, const char* name) {
    return dynamic_cast<T*>(view->getRegisterNodeByName(name));
}

}  // namespace

AnimTips::AnimTips(cocos2d::Node* root) {
    m_textTips = new GUINode();
    m_textTips->loadCCBI("ui/EquipStrengthen/EquipGUINode01.ccbi", "KitNode");
    m_itemTips = new GUINode();
    m_itemTips->loadCCBI("ui/BackpackInterface/Synthesis.ccbi", "KitNode");
    m_desc = member<cocos2d::Label>(m_textTips, "desc");
    m_equip = member<cocos2d::Sprite>(m_itemTips, "equip");
    m_itemSpUp = member<cocos2d::Sprite>(m_itemTips, "itemSpUp");
    m_itemSpDowm = member<cocos2d::Sprite>(m_itemTips, "itemSpDowm");
    m_dec = member<cocos2d::Label>(m_itemTips, "dec");
    m_itemName = member<cocos2d::Label>(m_itemTips, "itemName");
    root->addChild(m_textTips);
    root->addChild(m_itemTips);
    m_textTips->setVisible(false);
    m_itemTips->setVisible(false);
    // The parent took its own reference in addChild. Dropping the one from new leaves root as the
    // holder, and the pointers kept in this class own nothing.
    m_textTips->release();
    m_itemTips->release();
}

void AnimTips::playTextAnim(int textId) {
    if (const char* text = chinese(textId)) playTextAnim(std::string(text));
}

void AnimTips::playTextAnim(const std::string& text) {
    if (m_desc) m_desc->setString(text);
    m_textTips->setVisible(true);
    m_itemTips->setVisible(false);
    m_textTips->playAnimation("disappear");
}

void AnimTips::playItemAnim(int textId, int itemId) {
    m_textTips->setVisible(false);
    IconManager* icons = IconManager::getInstance();
    if (m_equip) m_equip->setSpriteFrame(icons->getSpriteFrameById(static_cast<uint64_t>(static_cast<int64_t>(itemId))));
    icons->setItemFrame(static_cast<unsigned int>(itemId), m_itemSpDowm, m_itemSpUp, -1);
    const char* text = chinese(textId);
    if (!text) return;
    if (m_dec) m_dec->setString(text);
    const char* name = nullptr;
    int quality = 0;
    GameConfigData* tables = GameConfigData::getInstance();
    // The id's range picks the table: 70500 is looked up among the items, 12000 among the
    // equipment. 60000 lies in neither range, so name stays null and no text or colour is set.
    if (itemId >= 70000 && itemId <= 89999) {
        if (const tagItemAttrSet* r = tables->m_ItemAttrSet.getDataById(itemId)) name = r->name, quality = r->quality;
    } else if (itemId >= 10000 && itemId <= 56999) {
        if (const tagEquipAttrSet* r = tables->m_EquipAttrSet.getDataById(itemId)) name = r->name, quality = r->quality;
    }
    if (name && m_itemName) {
        m_itemName->setString(name);
        m_itemName->setColor(GetEquipColorByType(quality));
    }
    m_itemTips->setVisible(true);
    m_itemTips->playAnimation("Default Timeline");
}

CommonTipsManage* CommonTipsManage::getInstance() { return SingletonHolder<CommonTipsManage>::Instance(); }

bool CommonTipsManage::s_stale = false;

CommonTipsManage::CommonTipsManage() {
    build();
    // The listener only raises the static flag; the nodes are remade by the next call that needs
    // them.
    cocos2d::Director::addRebuildListener([] { s_stale = true; });
}

// Also serves the first call, when both pointers are still null. AnimTips points into the root's
// children, so the two are always replaced together.
void CommonTipsManage::build() {
    if (m_rootNode) {
        m_rootNode->removeFromParentAndCleanup(true);
        m_rootNode->release();
    }
    delete m_animTips;
    m_rootNode = cocos2d::Node::create();
    // create returns an autoreleased node. This reference keeps it alive while no scene holds it.
    m_rootNode->retain();
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_rootNode->setPosition(visible.width / 2, visible.height / 2);
    m_animTips = new AnimTips(m_rootNode);
}

void CommonTipsManage::ensureFresh() {
    if (!s_stale) return;
    s_stale = false;
    build();
}

cocos2d::Node* CommonTipsManage::getRootNode() {
    ensureFresh();
    return m_rootNode;
}

AnimTips* CommonTipsManage::getAnimTips() {
    ensureFresh();
    return m_animTips;
}

void CommonTipsManage::initTipManage(cocos2d::Node* sceneNode) {
    if (!sceneNode) return;
    ensureFresh();
    // A cocos2d node can have only one parent, so the root leaves the former scene before it joins
    // the next.
    m_rootNode->removeFromParentAndCleanup(true);
    sceneNode->addChild(m_rootNode, kRootZ);
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Vec2 origin = GameScreenAutoAdaptation::getInstance()->getOrigin();
    // With an origin of 20, 10 and a visible area of 1000 by 600, the root sits at 520, 310.
    m_rootNode->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
}

void CommonTipsManage::setRootNodeVisibleFalse() { getRootNode()->setVisible(false); }

// The root may still be hidden by setRootNodeVisibleFalse, so it is shown before the notice plays.
void CommonTipsManage::playAnimTipsText(int textId) {
    ensureFresh();
    m_rootNode->setVisible(true);
    m_animTips->playTextAnim(textId);
}

void CommonTipsManage::playAnimTipsTextByString(const std::string& text) {
    ensureFresh();
    m_rootNode->setVisible(true);
    m_animTips->playTextAnim(text);
}

void CommonTipsManage::playAnimItemTips(int textId, int itemId) {
    ensureFresh();
    m_rootNode->setVisible(true);
    m_animTips->playItemAnim(textId, itemId);
}

}  // namespace fightNS
