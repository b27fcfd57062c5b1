/*
 * Fills a panel that compares a henchman before and after a star raise, and hides it when a touch
 * begins and ends outside its frame. The mediator looks up the layout's nodes once; on message
 * 1202 the controller writes the sender's record into them through screen(). The record is
 * borrowed for the length of the handler, so what must last has to be in the nodes when it
 * returns. Drawing and showing are separate: onEnter() fills the nodes and leaves the view's
 * visibility alone.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryRaiseStarMediator.h"

#include <cstdio>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/HenchmanPanel.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer3.ccbi";
constexpr int kShowDetail = 1201, kShowResult = 1202;
constexpr float kGainGap = 5.0f;
// The order has to match the arrays in onEnter(): life, attack, defence. A digit is added to each
// name for its label: "life1" is before, "life2" after, "life3" the gain.
const char* const kValueNames[3] = {"life", "fight", "defense"};

// 48 bytes hold even the largest float with "%.2f": 39 digits, a sign, the point, two decimals and
// the end mark make 44.
std::string formatted(const char* format, float value) {
    char buf[48];
    std::snprintf(buf, sizeof(buf), format, value);
    return buf;
}
// The plus sign is part of the format, so a gain of 0 reads "(+0)".
std::string gainText(int gain) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "(+%d)", gain);
    return buf;
}
// A name the frame cache does not know leaves the sprite with its former picture.
void setFrameNamed(cocos2d::Sprite* sprite, const std::string& name) {
    if (sprite == nullptr) return;
    if (cocos2d::SpriteFrame* sf = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) sprite->setSpriteFrame(sf);
}

}  // namespace

MercenaryRaiseStarController::~MercenaryRaiseStarController() {
    TMessage::getInstance()->removeMsg(kShowDetail, m_show);
    TMessage::getInstance()->removeMsg(kShowResult, m_show);
    // Takes back what inited() registered, with the same two handles, since both point at this
    // controller. The screen is tested because the view is reached through it.
    if (screen() != nullptr) listenPanelTouches(screen()->getView(), m_began, m_ended, false);
}

void MercenaryRaiseStarController::initModle() { m_modle = new MercenaryRaiseStarModel(); }

// The cast is unchecked; it holds because this mediator's initContorler() creates the controller.
MercenaryRaiseStarMediator* MercenaryRaiseStarController::screen() const {
    return static_cast<MercenaryRaiseStarMediator*>(getMediator());
}

void MercenaryRaiseStarController::inited() {
    TMessage::getInstance()->listenMsg(kShowResult, m_show);
    listenPanelTouches(screen()->getView(), m_began, m_ended, true);
}

// Needed before each drawing, as showStars() only switches stars on: after a result with 7 stars,
// one with 4 would still show 7.
void MercenaryRaiseStarController::resetStars() {
    MercenaryRaiseStarMediator* s = screen();
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < MercenaryRaiseStarMediator::kStars; ++i)
            if (cocos2d::Node* n = s->star(side, i)) n->setVisible(false);
}

void MercenaryRaiseStarController::showStars(int count, int side) {
    if (count < 1) return;
    // The panel has ten stars a side: more show ten.
    for (int i = 0; i < count && i < MercenaryRaiseStarMediator::kStars; ++i)
        if (cocos2d::Node* n = screen()->star(side, i)) n->setVisible(true);
}

// Without a record, a screen or a view nothing is drawn. The touch flag is dropped even then, so a
// touch begun before the message cannot close the panel when it ends.
void MercenaryRaiseStarController::onEnter(TEvent* event) {
    m_info = event != nullptr ? static_cast<const _UpgradeInfo*>(event->data) : nullptr;
    m_outsideTouchBegan = false;
    MercenaryRaiseStarMediator* s = screen();
    if (m_info == nullptr || s == nullptr || !s->getView()) return;
    resetStars();
    showStars(m_info->starBefore, 0);
    showStars(m_info->starAfter, 1);
    const float before[3] = {m_info->lifeBefore, m_info->attackBefore, m_info->defenceBefore};
    const float after[3] = {m_info->lifeAfter, m_info->attackAfter, m_info->defenceAfter};
    // The gains come from the record and are not worked out from the two values, so they need not
    // equal the difference of the rounded texts.
    const int gains[3] = {m_info->lifeGain, m_info->attackGain, m_info->defenceGain};
    for (int i = 0; i < 3; ++i) {
        if (s->m_before[i] != nullptr) s->m_before[i]->setString(formatted("%.2f", before[i]));
        if (s->m_after[i] != nullptr) s->m_after[i]->setString(formatted("%.2f", after[i]));
        if (s->m_gain[i] == nullptr) continue;
        s->m_gain[i]->setString(gainText(gains[i]));
        // Runs after the new value is set, because the gain follows that text's width: a value at
        // x 200 and 72 wide puts the gain at 277.
        if (s->m_after[i] != nullptr)
            s->m_gain[i]->setPositionX(s->m_after[i]->getPositionX() + s->m_after[i]->getContentSize().width + kGainGap);
    }
    MercenaryManager::addEquipmentColorFrame(s->m_frameBefore, m_info->qualityBefore);
    MercenaryManager::addEquipmentColorFrame(s->m_frameAfter, m_info->qualityAfter);
    setFrameNamed(s->m_iconBefore, m_info->headBefore);
    setFrameNamed(s->m_iconAfter, m_info->headAfter);
    // The record is the sender's; dropping the pointer keeps later calls from reading it once it
    // is gone.
    m_info = nullptr;
}

// A hidden panel has no inside, so every touch counts as outside it; hiding it once more then
// changes nothing.
bool MercenaryRaiseStarController::checkTouchOutFrame(cocos2d::Touch* touch) {
    MercenaryRaiseStarMediator* s = screen();
    if (!s->isVisiable()) return true;
    return !touchInBox(s->m_panel, touch);
}

// Each new touch overwrites the flag, so one left from a touch that ended inside does not carry
// over.
void MercenaryRaiseStarController::onTouchBegin(TEvent* event) { m_outsideTouchBegan = checkTouchOutFrame(touchOfEvent(event)); }

// Both ends must lie outside: a press outside that is released on the panel, or a drag from the
// panel outwards, leaves it open.
void MercenaryRaiseStarController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !m_outsideTouchBegan || !checkTouchOutFrame(touch)) return;
    m_outsideTouchBegan = false;
    screen()->setVisible(false);
}

void MercenaryRaiseStarMediator::dispose() { CMediator::dispose(); }

MercenaryRaiseStarMediator::MercenaryRaiseStarMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryRaiseStarMediator", Leave::Purge) {}

void MercenaryRaiseStarMediator::initContorler() { m_controller = new MercenaryRaiseStarController(); }

bool MercenaryRaiseStarMediator::isVisiable() { return m_view && m_view->isVisible(); }

// The target is kept as a void pointer and cast without a check, so whoever registers it must pass
// a cocos2d::Node. The lookups need the loaded layout, and the centring comes last because it
// works on the loaded view.
void MercenaryRaiseStarMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout(kLayout, "starLayer", parent);
    m_panel = node("frame");
    m_closeMark = node("close");
    m_iconBefore = dynamic_cast<cocos2d::Sprite*>(node("icon1"));
    m_iconAfter = dynamic_cast<cocos2d::Sprite*>(node("icon2"));
    m_frameBefore = dynamic_cast<cocos2d::Sprite*>(node("iFrame1"));
    m_frameAfter = dynamic_cast<cocos2d::Sprite*>(node("iFrame2"));
    for (int i = 0; i < 3; ++i) {
        const std::string base = kValueNames[i];
        m_before[i] = dynamic_cast<cocos2d::Label*>(node((base + "1").c_str()));
        m_after[i] = dynamic_cast<cocos2d::Label*>(node((base + "2").c_str()));
        m_gain[i] = dynamic_cast<cocos2d::Label*>(node((base + "3").c_str()));
    }
    initArrays();
    centreView(m_view, parent);
}

// The layout counts stars from 1 and the arrays from 0: "stars1_1" goes to index 0 of the before
// side, "stars2_10" to index 9 of the after side. A star the layout lacks stays null and is passed
// over when drawing.
void MercenaryRaiseStarMediator::initArrays() {
    for (int n = 1; n <= kStars; ++n) {
        m_starsBefore[n - 1] = node(("stars1_" + std::to_string(n)).c_str());
        m_starsAfter[n - 1] = node(("stars2_" + std::to_string(n)).c_str());
        for (cocos2d::Node* s : {m_starsBefore[n - 1], m_starsAfter[n - 1]})
            if (s != nullptr) s->setVisible(false);
    }
}

void MercenaryRaiseStarMediator::setVisible(bool visible) { showPanel(m_view, visible); }

}  // namespace fightNS
