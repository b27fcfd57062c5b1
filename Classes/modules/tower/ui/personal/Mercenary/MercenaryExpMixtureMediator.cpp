/*
 * Feeds experience potions to the current henchman, by a tap or by holding a potion icon. The
 * mediator loads the layout and tags each icon with its potion kind, and the controller reads that
 * tag back to know what to use. A touch begin picks the icon and starts a frame call that repeats
 * the use; the touch end pauses it, then uses a potion or closes the screen. Messages 1222 and
 * 1232 both redraw through onEnter. The frame call is created in the controller's inited, which
 * must run before a draw or touch needs it.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryExpMixtureMediator.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/HenchmanPanel.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer4.ccbi";
constexpr const char* kLevelUpTimeline = "Play Timeline";
constexpr unsigned kScreen = 85;
constexpr int kDataChanged = 1222, kDrunk = 1232, kGuideStopped = 369;
// Text ids for showMsgTips: the first for an empty stock, the other two for the two level limits.
constexpr int kNoPotion = 153, kStarCap = 491, kPlayerCap = 152;
constexpr float kRepeatGap = 0.2f;

// The hold timer's time since the last use, one for every potion screen, kept for the process.
float s_totalTime = 0;

MercenaryManager* manager() { return MercenaryManager::getInstance(); }
const GameConfigData& tables() { return *GameConfigData::getInstance(); }
// The 32 bytes hold a sign and any 32-bit number with room to spare; snprintf would cut a longer
// format short.
std::string printed(const char* format, int a) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, a);
    return buf;
}
// A kind missing from the map counts as 0, the same as a used-up one.
int owned(int kind) { return MercenaryManager::GetWithDefault<std::map<MixtureType, int32_t>>(manager()->getMixtures(), kind, 0); }
_MercenaryInfo* henchman() { return manager()->getMercenaryInfoInAll(manager()->currentId()); }
int levelCap(const _MercenaryInfo& h) {
    const tagMaChaiStarUpRequireSet* set = tables().m_MaChaiStarUpRequireSet.getDataByIdAndLevel(h.configId, h.star);
    if (set == nullptr) {
        // A table without the henchman's star row: it can rise no further until the data is mended.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "Assert failed: set (%d star %d)", h.configId, h.star);
        // With a cap of 0, the level >= cap tests hold for any level from 0 up, so the full mark
        // shows and potions are refused.
        return 0;
    }
    return set->maxLevel;
}
unsigned playerLevel() { return GameServerData::getInstance()->getPlayerMyself()->getLevel(); }

}  // namespace

// ---- controller

MercenaryExpMixtureControllor::~MercenaryExpMixtureControllor() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kDataChanged, m_redraw);
    bus->removeMsg(kDrunk, m_redraw);
    bus->removeMsg(kGuideStopped, m_stop);
    // The call's callback holds a bare this, so it must not outlive the controller. The pointer is
    // still null if inited never ran.
    if (m_repeatCall != nullptr) EnterFrameManager::releaseCall(m_repeatCall);
}

void MercenaryExpMixtureControllor::initModle() { m_modle = new MercenaryExpMixtureModel(); }

MercenaryExpMixtureMediator* MercenaryExpMixtureControllor::screen() const {
    return static_cast<MercenaryExpMixtureMediator*>(getMediator());
}

void MercenaryExpMixtureControllor::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kDataChanged, m_redraw);
    bus->listenMsg(kDrunk, m_redraw);
    bus->listenMsg(kGuideStopped, m_stop);
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        using C = MercenaryExpMixtureControllor;
        m_events.bindModal(view, this, &C::onTouchBegin, &C::onTouchEnd, {});
        m_events.on(view, kGUITouchMoved, this, &C::onTouchMoved);
        centreView(view, view->getParent());
    }
    // Created even without a view, because show() pauses it with no null check.
    m_repeatCall = EnterFrameManager::createCall();
    m_repeatCall->callBack = [this](float dt) { repeatUseExpCallback(dt); };
    m_repeating = false;
}

// Runs for both redraw messages and accepts a null event, which only redraws.
void MercenaryExpMixtureControllor::onEnter(TEvent* event) {
    MercenaryExpMixtureMediator* s = screen();
    if (s == nullptr || !s->getView()) return;
    m_outsideTouchBegan = false;
    m_mixtureTouchBegan = false;
    // Answers to a hold arrive while the finger is still down. Dropping the icon then would make
    // the next repeat find nothing pressed and stop.
    if (!m_repeating) s->m_pressed = nullptr;
    for (cocos2d::Node* n : s->m_shades) setShown(n, false);
    // Hidden before show(), which turns it on again if a level limit is reached.
    setShown(s->m_full, false);
    show();
    int id = 0;
    if (event != nullptr) event->getType(id);
    // Only 1232 carries a bool telling whether the henchman levelled; the data of other messages
    // must not be read as one.
    if (id != kDrunk || event->data == nullptr) return;
    const bool levelled = *static_cast<const bool*>(event->data);
    setShown(s->node("shengji"), levelled);
    if (levelled) s->getView()->playAnimation(kLevelUpTimeline);
}

void MercenaryExpMixtureControllor::show() {
    MercenaryExpMixtureMediator* s = screen();
    const _MercenaryInfo* h = henchman();
    if (h == nullptr) return;
    if (s->m_head != nullptr) {
        if (cocos2d::SpriteFrame* sf = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(h->headIcon))
            s->m_head->setSpriteFrame(sf);
    }
    setText(s->m_name, h->name + " " + MercenaryManager::getSurfixByQualityLevel(h->trainLevel));
    if (s->m_name != nullptr) {
        const cocos2d::Color3B c = MercenaryManager::getColorByQuality(h->quality);
        s->m_name->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
    }
    setText(s->m_level, std::to_string(h->level));
    char buf[48];
    std::snprintf(buf, sizeof(buf), "%d/%d", h->exp, h->expToNext);
    setText(s->m_exp, buf);
    // An expToNext of 0 gives an empty bar instead of a division by zero. 30 of 120 gives 0.25.
    const float ratio = h->expToNext > 0 ? static_cast<float>(h->exp) / static_cast<float>(h->expToNext) : 0.0f;
    if (s->m_expBar != nullptr) {
        s->m_expBar->setScaleX(ratio);
        setShown(s->m_light, ratio != 0);
        // Moves the light along with the fill: at ratio 0.25 and a width of 200 it stands 50 right
        // of the bar's position. The content size ignores the bar's scale, so the ratio is applied
        // just once.
        if (s->m_light != nullptr && ratio != 0)
            s->m_light->setPositionX(s->m_expBar->getPositionX() + ratio * s->m_expBar->getContentSize().width);
    }
    for (int i = 0; i < kKinds; ++i) {
        const tagItemAttrSet* item = tables().m_ItemAttrSet.getDataById(MercenaryExpMixtureMediator::kKindIds[i]);
        // An item missing from the table shows "+0" and leaves its icon as it is.
        setText(s->m_gains[i], printed("+%d", item != nullptr ? item->value : 0));
        if (item == nullptr || s->m_mixtures[i] == nullptr) continue;
        const std::string icon = fieldText(item->icon);
        if (cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(icon.c_str()))
            s->m_mixtures[i]->setSpriteFrame(sf);
    }
    setMixtureCount();
    // The henchman may pass neither the player's level nor its star's cap. Reaching either one
    // also ends a running hold, since this redraw pauses the frame call.
    if (h->level >= static_cast<int>(playerLevel()) || h->level >= levelCap(*h)) {
        setShown(s->m_full, true);
        m_repeatCall->pause();
        s_totalTime = 0;
    }
}

void MercenaryExpMixtureControllor::setMixtureCount() {
    MercenaryExpMixtureMediator* s = screen();
    for (int i = 0; i < kKinds; ++i) setText(s->m_counts[i], printed("%d", owned(MercenaryExpMixtureMediator::kKindIds[i])));
}

void MercenaryExpMixtureControllor::showMsgTips(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }

// Shared by taps and holds. It checks the stock first, then the star cap, then the player's level,
// so just the first reason that applies is shown. The guide closes even when the use is refused.
void MercenaryExpMixtureControllor::onUseExpMixtureHandler(cocos2d::Sprite* icon) {
    if (icon == nullptr) return;
    screen()->m_guides.closeOneAndSendMsg();
    const int kind = icon->getTag();
    if (owned(kind) == 0) return showMsgTips(kNoPotion);
    manager()->updateIterator(manager()->m_selected);
    const _MercenaryInfo* h = henchman();
    if (h == nullptr) return;
    if (h->level >= levelCap(*h)) return showMsgTips(kStarCap);
    if (static_cast<int>(playerLevel()) <= h->level) return showMsgTips(kPlayerCap);
    manager()->sendDrinkExpMixture(kind);
}

bool MercenaryExpMixtureControllor::checkTouchOutFrame(cocos2d::Touch* touch) {
    MercenaryExpMixtureMediator* s = screen();
    // A hidden screen counts as touched outside, wherever the finger is.
    return !s->isVisiable() || !touchInBox(s->m_panel, touch);
}

// Returns the icon under the touch, or null. All icons are tested in the first one's parent space
// and with its size, so they need to be siblings of equal size, centred on their positions. An 80
// by 80 icon at (100, 50) covers x 60 to 140 and y 10 to 90.
cocos2d::Sprite* MercenaryExpMixtureControllor::checkTouchMixture(cocos2d::Touch* touch) {
    MercenaryExpMixtureMediator* s = screen();
    cocos2d::Sprite* first = s->m_mixtures[0];
    if (touch == nullptr || first == nullptr || first->getParent() == nullptr) return nullptr;
    const cocos2d::Vec2 p = first->getParent()->convertToNodeSpace(touch->getLocation());
    const cocos2d::Size size = first->getContentSize();
    for (cocos2d::Sprite* icon : s->m_mixtures) {
        if (icon == nullptr) continue;
        const cocos2d::Rect box(icon->getPositionX() - size.width / 2, icon->getPositionY() - size.height / 2, size.width,
                                size.height);
        if (box.containsPoint(p)) return icon;
    }
    return nullptr;
}

void MercenaryExpMixtureControllor::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_outsideTouchBegan = checkTouchOutFrame(touch);
    if (m_outsideTouchBegan) return;
    MercenaryExpMixtureMediator* s = screen();
    s->m_pressed = checkTouchMixture(touch);
    if (s->m_pressed == nullptr) return;
    m_repeatCall->start();
    m_mixtureTouchBegan = true;
    s->m_pressed->setScale(1.1f);
}

// Adds up frame times until the gap is reached: at 0.016 s a frame, 12 frames make 0.192 and the
// 13th fires at 0.208.
void MercenaryExpMixtureControllor::repeatUseExpCallback(float dt) {
    s_totalTime += dt;
    if (s_totalTime < kRepeatGap) return;
    cocos2d::Sprite* pressed = screen()->m_pressed;
    if (pressed != nullptr && owned(pressed->getTag()) > 0) {
        // Set before the use so that a redraw it causes already keeps the pressed icon.
        m_repeating = true;
        onUseExpMixtureHandler(pressed);
        // Starts from zero and drops the excess, so one long frame of 0.5 s still uses one potion,
        // not two.
        s_totalTime = 0;
        return;
    }
    if (pressed != nullptr) showMsgTips(kNoPotion);
    m_repeating = false;
    s_totalTime = 0;
    m_repeatCall->pause();
}

void MercenaryExpMixtureControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Comes before the null check so that a hold ends even when the event brings no touch.
    m_repeatCall->pause();
    if (touch == nullptr) return;
    MercenaryExpMixtureMediator* s = screen();
    // Closing needs both ends of the touch outside; a finger that slides out of the panel from
    // within doesn't close it.
    if (m_outsideTouchBegan && checkTouchOutFrame(touch)) {
        s->setVisible(false);
        onCloseHandler();
        return;
    }
    // Restores the size before m_pressed is replaced, or the old icon would stay enlarged.
    if (s->m_pressed != nullptr) s->m_pressed->setScale(1.0f);
    // The icon is looked up again at release: pressing 91100 and letting go over 91200 uses 91200,
    // while letting go beside the icons uses nothing.
    s->m_pressed = checkTouchMixture(touch);
    if (s->m_pressed != nullptr && m_mixtureTouchBegan) {
        onUseExpMixtureHandler(s->m_pressed);
        s_totalTime = 0;
        m_repeating = false;
    }
}

void MercenaryExpMixtureControllor::onCloseHandler(TEvent*) {
    // The guide has to be closed first, as the release takes the screen away. Callers must return
    // at once and touch no member afterwards.
    screen()->m_guides.closeOneAndSendMsg();
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
}

void MercenaryExpMixtureControllor::onStopCurNewbie(TEvent*) { screen()->m_guides.forget(); }

// ---- mediator

MercenaryExpMixtureMediator::MercenaryExpMixtureMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryExpMixtureMediator", Leave::PurgeEffect) {}

MercenaryExpMixtureMediator::~MercenaryExpMixtureMediator() {
    m_guides.clearAndSendMsg();
}

void MercenaryExpMixtureMediator::dispose() { CMediator::dispose(); }

void MercenaryExpMixtureMediator::initContorler() { m_controller = new MercenaryExpMixtureControllor(); }

bool MercenaryExpMixtureMediator::isVisiable() { return m_view && m_view->isVisible(); }

void MercenaryExpMixtureMediator::inited() {
    loadLayout(kLayout, "GUILayer");
    // The cast gives null for a missing node or one of another type.
    auto label = [this](const std::string& n) { return dynamic_cast<cocos2d::Label*>(node(n.c_str())); };
    m_close = node("close");
    m_head = dynamic_cast<cocos2d::Sprite*>(node("head"));
    for (int i = 0; i < kKinds; ++i) {
        const std::string n = std::to_string(i + 1);
        m_mixtures[i] = dynamic_cast<cocos2d::Sprite*>(node(("mixture" + n).c_str()));
        // The layout numbers its nodes from 1, so "mixture1" gets kind 91100. The tag is what the
        // use and the stock checks read as the kind.
        if (m_mixtures[i] != nullptr) m_mixtures[i]->setTag(kKindIds[i]);
        m_counts[i] = label("count" + n);
        m_shades[i] = node(("black" + n).c_str());
        m_gains[i] = label("increment" + n);
    }
    m_exp = label("expNum");
    m_name = label("name");
    m_level = label("level");
    m_light = node("light");
    m_full = node("full");
    m_expBar = node("expBar");
    m_panel = node("frame");
    m_tipsNode = node("tipsNode");
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void MercenaryExpMixtureMediator::setVisible(bool visible) { showPanel(m_view, visible); }

bool MercenaryExpMixtureMediator::guideOn(cocos2d::Node* target, const GuiPareStruct& guide) {
    if (target == nullptr) return false;
    const cocos2d::Vec2 origin = target->convertToWorldSpace(cocos2d::Vec2::ZERO);
    // A guide with a non-zero width supplies both width and height; otherwise the frame takes the
    // target's own size, from its lower left corner in world space.
    const cocos2d::Size size = guide.width != 0 ? cocos2d::Size(guide.width, guide.height) : target->getContentSize();
    m_guides.frame(&guide, cocos2d::Rect(origin.x, origin.y, size.width, size.height));
    return true;
}

bool MercenaryExpMixtureMediator::ClickMixture500Guide(const GuiPareStruct& guide) { return guideOn(m_mixtures[0], guide); }
bool MercenaryExpMixtureMediator::ClickCloseGuide(const GuiPareStruct& guide) { return guideOn(m_close, guide); }

}  // namespace fightNS
