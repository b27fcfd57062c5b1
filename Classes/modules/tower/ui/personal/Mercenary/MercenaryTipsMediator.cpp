/*
 * Draws a henchman from its config row alone, with no owned record involved, at the level and star
 * the row gives. Message 1230 carries the id to the model, which calls showHenchman on the
 * mediator; that one looks up the henchman and avatar rows and hands their values to the small
 * setters. The nodes those setters write to are collected once, when the layout is loaded, and may
 * be null if the layout lacks them. The controller deals only with the close button and releases
 * the screen through the mediator manager.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/MercenaryInfoEx.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "Entity.h"
#include "RootInner.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {

constexpr unsigned kScreen = 91;
constexpr int kShowHenchman = 1230;
// Marks the holder of the live figure under its root, so that model() can find it and
// setMonsterRes can remove it.
constexpr int kModelTag = 65535;
constexpr const char* kLayout = "ui/Mercenary/MercenaryTips.ccbi";

const GameConfigData& store() { return *GameConfigData::getInstance(); }
// Builds node names such as "yellow_star3". The buffer takes 31 characters, and a longer result
// would be cut off.
std::string numbered(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
MercenaryTipsMediator* tipOf(const CControler* c) { return static_cast<MercenaryTipsMediator*>(c->getMediator()); }

}  // namespace

// ---- model

MercenaryTipsModel::~MercenaryTipsModel() { TMessage::getInstance()->removeMsg(kShowHenchman, m_show); }

void MercenaryTipsModel::inited() { TMessage::getInstance()->listenMsg(kShowHenchman, m_show); }

void MercenaryTipsModel::onEnter(TEvent* event) {
    // The data points to an int owned by the sender. It is read at once and the pointer is not
    // kept, so it need only be valid during the dispatch.
    if (event == nullptr || event->data == nullptr || m_mediator == nullptr) return;
    static_cast<MercenaryTipsMediator*>(m_mediator)->showHenchman(*static_cast<const int*>(event->data));
}

// ---- controller

void MercenaryTipsControllor::initModle() { m_modle = new MercenaryTipsModel(); }

void MercenaryTipsControllor::inited() {
    m_events.bindModal(tipOf(this)->getView(), this, &MercenaryTipsControllor::onTouchBegin,
                       &MercenaryTipsControllor::onTouchEnd, {});
}

void MercenaryTipsControllor::onTouchBegin(TEvent* event) {
    cocos2d::Node* close = tipOf(this)->closeButton();
    // A hidden button is passed as null, so a press is not started on a button the player cannot
    // see.
    m_close.began(close != nullptr && close->isVisible() ? close : nullptr, touchOfEvent(event));
}

void MercenaryTipsControllor::onTouchEnd(TEvent* event) {
    if (!m_close.ended(tipOf(this)->closeButton(), touchOfEvent(event))) return;
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
}

// ---- mediator

MercenaryTipsMediator::MercenaryTipsMediator() : LayoutMediator(Leave::PurgeEffect) {}

// The figure hangs under a node of the layout, so it is freed here explicitly and not left to the
// order in which the members are destroyed.
MercenaryTipsMediator::~MercenaryTipsMediator() {
    m_model.free();
}

void MercenaryTipsMediator::dispose() { CMediator::dispose(); }

void MercenaryTipsMediator::initContorler() { m_controller = new MercenaryTipsControllor(); }

// True only if the view and all its ancestors are visible; one hidden parent is enough to make it
// false.
bool MercenaryTipsMediator::isVisiable() {
    if (!m_view) return false;
    for (const cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

cocos2d::Node* MercenaryTipsMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Node* MercenaryTipsMediator::model() const {
    return m_modelRoot != nullptr ? m_modelRoot->getChildByTag(kModelTag) : nullptr;
}

void MercenaryTipsMediator::inited() {
    loadLayout(kLayout, "Tip");
    m_close = node("close");
    m_headFrame = dynamic_cast<cocos2d::Sprite*>(node("head"));
    m_name = dynamic_cast<cocos2d::Label*>(node("name"));
    m_capacity = dynamic_cast<cocos2d::Label*>(node("label7"));
    m_modelRoot = node("logoRoot");
    if (m_name != nullptr) m_name->setColor(cocos2d::Color3B(255, 255, 255));
    // The picture shares the frame's parent, so the frame's position can be copied without
    // conversion. The parent also keeps it alive, as create returns an autoreleased sprite. With
    // no frame the picture stays null, and setHeadAndFrame tests for that.
    if (m_headFrame != nullptr && m_headFrame->getParent() != nullptr) {
        m_headPicture = cocos2d::Sprite::create();
        m_headPicture->setPosition(m_headFrame->getPosition());
        m_headFrame->getParent()->addChild(m_headPicture);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no head", kLayout);
    }
    initStars();
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Star and attribute slots are stored by position, with nulls for nodes that are missing or not
// labels. The lists are cleared first, so a repeated call does not double them.
void MercenaryTipsMediator::initStars() {
    m_stars.clear();
    for (int n = 1; n <= kStars; ++n) m_stars.push_back(node(numbered("yellow_star%d", n)));
    m_attrs.clear();
    for (int n = 1; n <= kAttrPairs; ++n)
        m_attrs.emplace_back(dynamic_cast<cocos2d::Label*>(node(numbered("t%d", n))),
                             dynamic_cast<cocos2d::Label*>(node(numbered("v%d", n))));
}

void MercenaryTipsMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
}

void MercenaryTipsMediator::setNameAndQuality(std::string name, int quality, int qualityLevel) {
    if (m_name == nullptr) return;
    // The suffix comes from the quality level and the colour from the quality, which are separate
    // values; showHenchman passes 0 for the level.
    m_name->setString(name + " " + MercenaryManager::getSurfixByQualityLevel(qualityLevel));
    const cocos2d::Color3B c = MercenaryManager::getColorByQuality(quality);
    m_name->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
}

void MercenaryTipsMediator::setHeadAndFrame(const std::string& frameName, int quality) {
    if (m_headPicture != nullptr) {
        if (cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(frameName.c_str()))
            m_headPicture->setSpriteFrame(sf);
    }
    MercenaryManager::addEquipmentColorFrame(m_headFrame, quality);
}

void MercenaryTipsMediator::setFightCap(int fc) {
    if (m_capacity != nullptr) m_capacity->setString(std::to_string(fc));
}

// Lights the first stars up to the given number: 3 shows indices 0 to 2 and hides the other seven.
// A value above ten lights all of them, and zero or less lights none.
void MercenaryTipsMediator::setStar(int star) {
    for (size_t i = 0; i < m_stars.size(); ++i) {
        cocos2d::Node* s = m_stars[i];
        const bool on = static_cast<int>(i) < star;
        if (s != nullptr && s->isVisible() != on) s->setVisible(on);
    }
}

void MercenaryTipsMediator::setMonsterRes(const std::string& roleFile) {
    if (m_modelRoot == nullptr) return;
    // The helper frees its figure only while it hangs where it was put: free it before the tag goes.
    m_model.free();
    m_modelRoot->removeChildByTag(kModelTag, false);
    Entity* figure = m_model.showRole(m_modelRoot, roleFile, 0, InterfaceFigure::Look{});
    // The tag goes on the holder, not the figure, because the holder is what getChildByTag has to
    // find under the root. Loading may yield no figure, and the root then stays empty.
    if (figure != nullptr && figure->getHolder() != nullptr) figure->getHolder()->setTag(kModelTag);
}

void MercenaryTipsMediator::showHenchman(int id) {
    // Set before the lookups, so shownId reports the last id asked for even when its rows are
    // missing and the earlier contents stay on screen.
    m_shownId = id;
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(id);
    const tagAvatarResSet* avatar = row != nullptr ? store().m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    if (row == nullptr || avatar == nullptr) {
        // A server reward may name a henchman this data set does not hold.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryTipsMediator: no henchman or avatar row for %d", id);
        return;
    }
    setHeadAndFrame(fieldText(avatar->icon, sizeof(avatar->icon)), row->quality);
    setNameAndQuality(fieldText(row->name, sizeof(row->name)), row->quality, 0);
    MercenaryHelper* helper = MercenaryManagerEx::getInstance()->getHelper();
    setFightCap(static_cast<int>(helper->getFightCapacityEx(id, row->level, row->star)));
    setStar(row->star);
    setMonsterRes("role/" + fieldText(avatar->model, sizeof(avatar->model)) + ".mobile");
    // Hides every pair first: if the last henchman filled five and this one has two, the other
    // three would otherwise keep showing old values.
    for (auto& [title, value] : m_attrs) {
        if (title != nullptr) title->setVisible(false);
        if (value != nullptr) value->setVisible(false);
    }
    float values[PLAYER_ATTR_MAX] = {};
    helper->getAttrEx(id, row->level, row->star, values);
    // The row's count is capped at the size of its array, so a count that is too large cannot read
    // past the end.
    const int count = std::min(row->attrCount, static_cast<int32_t>(std::size(row->attrs)));
    size_t pair = 0;
    for (int i = 0; i < count && pair < m_attrs.size(); ++i) {
        const int type = static_cast<int>(row->attrs[i].type);
        // Skipped before a pair is taken, so the labels stay packed: types 1, -1, 3 fill the first
        // and second pair with no gap between them.
        if (type < 0 || type >= PLAYER_ATTR_MAX) continue;  // outside the value array
        auto [title, value] = m_attrs[pair++];
        const tagTipAttribute* name = store().m_TipAttribute.getDataById(type);
        if (title != nullptr) {
            // A type without a name row still shows its number, under an empty title.
            title->setString(name != nullptr ? fieldText(name->name, sizeof(name->name)) : std::string());
            title->setVisible(true);
        }
        if (value != nullptr) {
            // values is indexed by attribute type, not by place in the row. The cast drops the
            // fraction, so 12.9 shows as "12".
            value->setString(std::to_string(static_cast<int>(values[type])));
            value->setVisible(true);
        }
    }
}

}  // namespace fightNS
