/*
 * Presents one henchman skill or passive in a panel and removes it once a touch both starts and
 * finishes off that panel. The controller does the work: message 1229 brings it an id, it looks
 * that id up in the skill and passive tables, and it writes the result into labels the mediator
 * picked out of the layout. The controller hooks its touch handlers to the mediator's view, so the
 * layout has to be loaded first. Closing goes through the mediator manager, which takes the
 * controller down with the screen.
 */
#include "modules/tower/ui/personal/Mercenary/MercenarySkillTipMediator.h"

#include <cstring>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/HenchmanPanel.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUILayer11.ccbi";
constexpr unsigned kScreen = 88;
constexpr int kShowSkill = 1229;
// Keys for tableText: the remark under a skill, the remark under a locked passive, then the two
// captions of the kind label.
constexpr int kSkillRemark = 479, kLockedRemark = 205, kSkillType = 169, kPassiveType = 170;
constexpr float kDescWidth = 440.0f;

// Joins name and level, so "Heal" at level 3 reads "Heal Lv.3". The width must be the sizeof of
// the row's own char array; the size of a pointer to it would be wrong.
std::string titled(const char* name, size_t width, int level) {
    return formatTableText("%s Lv.%d", {fieldText(name, width), std::to_string(level)});
}

}  // namespace

void MercenarySkillTipModel::inited() { GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenarySkillTipModel::inited"); }

// The handles carry a pointer to this controller, so they are taken off the message hub and the
// view before it dies; otherwise a later 1229 or touch would call into freed memory.
MercenarySkillTipControllor::~MercenarySkillTipControllor() {
    TMessage::getInstance()->removeMsg(kShowSkill, m_show);
    if (screen() != nullptr) listenPanelTouches(screen()->getView(), m_began, m_ended, false);
}

void MercenarySkillTipControllor::initModle() { m_modle = new MercenarySkillTipModel(); }

MercenarySkillTipMediator* MercenarySkillTipControllor::screen() const {
    return static_cast<MercenarySkillTipMediator*>(getMediator());
}

void MercenarySkillTipControllor::inited() {
    TMessage::getInstance()->listenMsg(kShowSkill, m_show);
    listenPanelTouches(screen()->getView(), m_began, m_ended, true);
}

// Hangs a red line below the description. The anchor (0, 1) is the remark's top left corner, so
// with a description at y 200 that is 60 high the remark starts at y 140. The height is measured
// here, which is why the description text must be set before this is called. Font size and wrap
// width are copied to make both blocks match.
void MercenarySkillTipControllor::addRemark(const std::string& text) {
    cocos2d::Label* desc = screen()->descLabel();
    if (desc == nullptr || desc->getParent() == nullptr) return;
    cocos2d::Label* remark = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", desc->getTTFConfig().fontSize);
    if (remark == nullptr) return;
    remark->setTextColor(cocos2d::Color4B(255, 0, 0, 255));
    remark->setAnchorPoint(cocos2d::Vec2(0, 1));
    remark->setPosition(cocos2d::Vec2(desc->getPositionX(), desc->getPositionY() - desc->getContentSize().height));
    remark->setMaxLineWidth(desc->getMaxLineWidth());
    desc->getParent()->addChild(remark);
}

// Whoever posts 1229 must pass a MercenarySkillTipRequest, because the data pointer is cast
// unchecked. An id found in neither table leaves the labels as they were.
void MercenarySkillTipControllor::onEnter(TEvent* event) {
    const auto* q = event != nullptr ? static_cast<const MercenarySkillTipRequest*>(event->data) : nullptr;
    MercenarySkillTipMediator* s = screen();
    if (q == nullptr || s == nullptr || !s->getView()) return;
    m_touchBeganInside = false;
    m_id = q->id;
    const GameConfigData& tables = *GameConfigData::getInstance();
    const tagMaChaiSkillSet* skill = tables.m_MaChaiSkillSet.getDataById(m_id);
    if (skill != nullptr) {
        if (s->nameLabel() != nullptr) s->nameLabel()->setString(titled(skill->name, sizeof(skill->name), skill->level));
        if (s->descLabel() != nullptr) s->descLabel()->setString(fieldText(skill->desc, sizeof(skill->desc)));
        // The level is already part of the name line, so its separate node is hidden.
        if (s->levelLabel() != nullptr) s->levelLabel()->setVisible(false);
        addRemark(tableText(kSkillRemark));
    }
    const tagMaChaiBuffSet* passive = tables.m_MaChaiBuffSet.getDataById(m_id);
    if (passive != nullptr) {
        if (s->nameLabel() != nullptr) s->nameLabel()->setString(titled(passive->name, sizeof(passive->name), passive->level));
        if (s->descLabel() != nullptr) s->descLabel()->setString(fieldText(passive->desc, sizeof(passive->desc)));
        if (s->levelLabel() != nullptr) s->levelLabel()->setVisible(false);
        if (q->passiveLocked) addRemark(formatTableText(tableText(kLockedRemark).c_str(), "3"));
    }
    // Without a row of either sort the caption is left alone rather than set to the passive one.
    if (s->typeLabel() != nullptr && (skill != nullptr || passive != nullptr))
        s->typeLabel()->setString(tableText(skill != nullptr ? kSkillType : kPassiveType));
}

void MercenarySkillTipControllor::onTouchBegin(TEvent* event) {
    m_touchBeganInside = touchInBox(screen()->panel(), touchOfEvent(event));
}

// A touch that starts on the panel and slides off it does not close the tip; both ends have to lie
// outside. The release must stay the last statement, since no member may be used after it.
void MercenarySkillTipControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || m_touchBeganInside || touchInBox(screen()->panel(), touch)) return;
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
}

void MercenarySkillTipMediator::dispose() { CMediator::dispose(); }

MercenarySkillTipMediator::MercenarySkillTipMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenarySkillTipMediator", Leave::PurgeEffect) {}

void MercenarySkillTipMediator::initContorler() { m_controller = new MercenarySkillTipControllor(); }

bool MercenarySkillTipMediator::isVisiable() { return m_view && m_view->isVisible(); }

void MercenarySkillTipMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout(kLayout, "skill_layer", parent);
    m_panel = node("rootFrame");
    m_name = dynamic_cast<cocos2d::Label*>(node("name"));
    m_level = node("lv");
    m_type = dynamic_cast<cocos2d::Label*>(node("skill_type"));
    m_desc = dynamic_cast<cocos2d::Label*>(node("desc"));
    // Makes long descriptions wrap, and addRemark reads the same width back for its own label.
    if (m_desc != nullptr) m_desc->setMaxLineWidth(kDescWidth);
    centreView(m_view, parent);
}

void MercenarySkillTipMediator::setVisible(bool visible) { showPanel(m_view, visible); }

}  // namespace fightNS
