/*
 * Fills the reward panel from henchman and item data, then plays an experience gain on its bar.
 * setMercenary puts the bar at the henchman's present experience, and setExpInc animates on from
 * that scale, so the order of the two matters. The animation is one sequence on the bar whose last
 * callback gives touches back; m_blocking records that this panel took them. The controller turns
 * touches into closing the panel or opening a cell's tip.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/DebtRewardPanel.h"

#include <cstdio>
#include <string>

#include "engine/CallFunc.h"
#include "engine/Label.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtRewardTips.h"

namespace fightNS {

namespace {

constexpr int kCells = 4;
constexpr int kTextExtra = 487;
// Seconds for one movement of the bar. A gain with two level-ups has three movements, 0.9 seconds
// in all.
constexpr float kStep = 0.3f;

cocos2d::Node* named(GUILayer* view, const std::string& name) {
    return view != nullptr ? view->getRegisterNodeByName(name.c_str()) : nullptr;
}

std::string expText(int exp, int required) { return std::to_string(exp) + "/" + std::to_string(required); }

// Experience over required; a level without a required amount counts as full.
float fill(int exp, int required) { return required > 0 ? static_cast<float>(exp) / static_cast<float>(required) : 1.0f; }

// The highest level the henchman's star allows; a missing row allows no more.
bool capped(const _MercenaryInfo& h, uint32_t playerLevel) {
    const tagMaChaiStarUpRequireSet* row =
        GameConfigData::getInstance()->m_MaChaiStarUpRequireSet.getDataByIdAndLevel(h.configId, h.star);
    // Either limit is enough: with a maxLevel of 40 and a player at level 35, a henchman at level
    // 35 is capped.
    return row == nullptr || h.level >= row->maxLevel || static_cast<uint32_t>(h.level) >= playerLevel;
}

}  // namespace

// ---------------------------------------------------------------- a reward cell

DebtRewardPanel::Item::Item(GUILayer* view, int n) {
    // Cells count from 1, as the layout's names do: cell 2 takes "it2", "icon2", "iconFrame2",
    // "num2_1" and "num2_2". A node of another type than expected leaves its pointer null, which
    // the setters allow for.
    const std::string k = std::to_string(n);
    m_root = named(view, "it" + k);
    m_icon = dynamic_cast<cocos2d::Sprite*>(named(view, "icon" + k));
    m_frame = dynamic_cast<cocos2d::Sprite*>(named(view, "iconFrame" + k));
    m_count = dynamic_cast<cocos2d::Label*>(named(view, "num" + k + "_1"));
    m_extra = dynamic_cast<cocos2d::Label*>(named(view, "num" + k + "_2"));
    m_qualityFrame = frameOver(m_frame, m_icon);
}

// Id 0 stands for an empty cell: it is hidden and keeps its former picture and texts, which nobody
// sees while the root is hidden.
void DebtRewardPanel::Item::setItem(int id, int count, int extra) {
    setShown(m_root, id != 0);
    m_id = id;
    if (id == 0) return;
    IconManager* icons = IconManager::getInstance();
    if (m_icon != nullptr)
        if (cocos2d::SpriteFrame* picture = icons->getSpriteFrameById(static_cast<uint64_t>(id))) m_icon->setSpriteFrame(picture);
    icons->setItemFrame(static_cast<unsigned>(id), m_qualityFrame, m_icon, -1);
    setLabelText(m_count, "x" + std::to_string(count));
    if (m_extra == nullptr) return;
    m_extra->setVisible(extra >= 1);
    if (extra < 1) return;
    char text[128];
    std::snprintf(text, sizeof text, tableText(kTextExtra).c_str(), extra);
    m_extra->setString(text);
}

bool DebtRewardPanel::Item::isTouched(cocos2d::Touch* touch) const {
    return m_root != nullptr && m_root->isVisible() && touchInBox(m_frame, touch);
}

// The host matters for henchman ids only, but as an argument it is fetched for each tip, and
// fetching it creates screen 100 when that is absent.
void DebtRewardPanel::Item::onTouch() const { openDebtRewardTip(m_id, m_frame, announcementView()); }

// ---------------------------------------------------------------- the panel

DebtRewardPanel::~DebtRewardPanel() {
    // A panel that goes in the middle of its animation must give touches back itself, because the
    // callback that would do so is stopped on the next line. The callbacks hold `this`, so they
    // must not run after the panel is gone.
    if (m_blocking) EnableTouch::getInstance()->Enable();
    if (m_bar != nullptr) m_bar->stopAllActions();
    // The panel owns the cell objects; the nodes they point to belong to the layout.
    for (Item* item : m_items) delete item;
    m_items.clear();
}

void DebtRewardPanel::inited() {
    loadLayout(m_layout, "ChatMVC");
    m_head = dynamic_cast<cocos2d::Sprite*>(node("head1"));
    m_name = labelNamed(m_view, "name1");
    m_level = labelNamed(m_view, "lv1");
    m_exp = labelNamed(m_view, "exp1");
    m_light = node("light1");
    m_bar = node("expBar1");
    m_levelUp = node("shengji1");
    m_headFrame = frameOver(node("mFrame1"), m_head);
    // The cells exist before initMore runs, so a derived panel can count on the view and the
    // shared nodes there.
    for (int n = 1; n <= kCells; ++n) m_items.push_back(new Item(m_view, n));
    initMore();
}

bool DebtRewardPanel::isVisiable() { return m_view != nullptr && shownWithAncestors(m_view); }

void DebtRewardPanel::close() { TowerMediatorManager::getInstance()->releaseMediator(m_screen); }

void DebtRewardPanel::setMercenary(int id) {
    // Kept even when the lookup below fails; setExpInc then finds no henchman for it either and
    // gives touches back at once.
    m_mercenary = id;
    const _MercenaryInfo* h = MercenaryManager::getInstance()->getMercenaryInfo(id);
    if (h == nullptr) return;
    IconManager* icons = IconManager::getInstance();
    if (m_head != nullptr)
        if (cocos2d::SpriteFrame* frame = icons->getSpriteFrameByName(h->headIcon.c_str())) m_head->setSpriteFrame(frame);
    icons->setItemFrame(static_cast<unsigned>(id), m_headFrame, m_head, -1);
    setLabelText(m_level, std::to_string(h->level));
    if (m_name != nullptr) {
        m_name->setString(henchmanTitle(h->name, h->trainLevel));
        m_name->setColor(MercenaryManager::getColorByQuality(h->quality));
    }
    setLabelText(m_exp, expText(h->exp, h->expToNext));
    // The ratio is used directly as the bar's horizontal scale, with 1 as full: 50 of 200 gives
    // 0.25. setExpInc reads this scale back as its starting point.
    const float ratio = fill(h->exp, h->expToNext);
    if (m_bar != nullptr) m_bar->setScaleX(ratio);
    placeLight(ratio);
}

void DebtRewardPanel::placeLight(float ratio) {
    if (m_light == nullptr) return;
    if (ratio >= 1.0f || ratio <= 0.0f) {
        m_light->setVisible(false);
        return;
    }
    m_light->setVisible(true);
    // The content size ignores the scale, so it has to be multiplied by the ratio to reach the
    // bar's visible end: a bar at x 100, 200 wide and filled to 0.25, puts the light at 150.
    if (m_bar != nullptr) m_light->setPositionX(m_bar->getPositionX() + m_bar->getContentSize().width * ratio);
}

void DebtRewardPanel::setItems(const std::vector<ItemData>& items) {
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i < items.size())
            m_items[i]->setItem(items[i].id, items[i].count, items[i].extra);
        else
            setShown(m_items[i]->root(), false);
    }
}

void DebtRewardPanel::unblock() {
    // The flag ties Enable to this panel's own block, so a second call does nothing.
    if (!m_blocking) return;
    m_blocking = false;
    EnableTouch::getInstance()->Enable();
}

void DebtRewardPanel::setExpInc(int gain) {
    m_expGain = gain;
    // Touches are taken before the checks, so the early exit below must go through unblock as the
    // animation's last callback does.
    EnableTouch::getInstance()->Disable();
    m_blocking = true;
    _MercenaryInfo* h = MercenaryManager::getInstance()->getMercenaryInfo(m_mercenary);
    const uint32_t playerLevel = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    if (h == nullptr || m_bar == nullptr || capped(*h, playerLevel)) {
        unblock();
        return;
    }
    // The steps only touch this panel's nodes and end with the panel's own callback; the panel
    // stops them when it goes.
    const float scaleY = m_bar->getScaleY();
    cocos2d::Node* bar = m_bar;
    // The gain stays within the level, so one movement is enough. With 50 of 200 and a gain of 30
    // the bar goes from 0.25 to 0.40 and the label ends at "80/200".
    if (h->exp + gain < h->expToNext) {
        // The light does not follow the bar while it scales; it is hidden now and placed anew when
        // the movement ends.
        setShown(m_light, false);
        const float target = m_bar->getScaleX() + static_cast<float>(gain) / static_cast<float>(h->expToNext);
        const int shownExp = h->exp + gain, required = h->expToNext;
        m_bar->runAction(cocos2d::Sequence::createWithTwoActions(
            cocos2d::ScaleTo::create(kStep, target, scaleY), cocos2d::CallFunc::create([this, target, shownExp, required] {
                placeLight(target);
                if (m_light != nullptr) m_light->setVisible(true);
                setLabelText(m_exp, expText(shownExp, required));
                unblock();
            })));
        return;
    }
    std::vector<cocos2d::FiniteTimeAction*> steps;
    int remaining = gain;
    GUILayer* view = m_view;
    // Each pass is one level-up: the new state is worked out at once, while its animation is only
    // queued. With 150 of 200, a gain of 100 and 300 needed next, the pass uses 50, leaves 50, and
    // the loop ends because 50 is below 300. The level rises on each pass and the loop breaks at
    // the player's level, so it ends even if a required amount is 0.
    while (h->exp + remaining >= h->expToNext) {
        ++h->level;
        // Copied for the callback, which runs after the loop is done; by then h->level holds the
        // final level, not this step's.
        const int level = h->level;
        steps.push_back(cocos2d::ScaleTo::create(kStep, 1.0f, scaleY));
        // ScaleTo starts from the scale it finds, so the bar is emptied here for the next movement
        // to grow from 0.
        steps.push_back(cocos2d::CallFunc::create([bar] { bar->setScaleX(0.0f); }));
        steps.push_back(cocos2d::CallFunc::create([this, view, level] {
            setLabelText(m_level, std::to_string(level));
            setShown(m_levelUp, true);
            view->playAnimation("Play Timeline");
        }));
        // Saved before the record moves to the new level; the subtraction below needs what the old
        // level still lacked.
        const int oldRequired = h->expToNext, oldExp = h->exp;
        h->exp = 0;
        h->expToNext = MercenaryManager::getInstance()->getHelper()->getRequiredExpByQuality(h->level, h->quality);
        // At the player's level the rest of the gain is dropped and the henchman ends with 1
        // experience. The check after the subtraction does the same for the star's maximum level.
        if (static_cast<uint32_t>(h->level) >= playerLevel) {
            remaining = 1;
            break;
        }
        remaining -= oldRequired - oldExp;
        if (capped(*h, playerLevel)) {
            remaining = 1;
            break;
        }
    }
    // After a level-up h->exp is 0, so the sum is just what remains.
    h->exp += remaining;
    const int shownExp = h->exp, required = h->expToNext;
    const float ratio = fill(shownExp, required);
    steps.push_back(cocos2d::ScaleTo::create(kStep, ratio, scaleY));
    // Last step of the sequence: it hides the level-up mark, places the light at the final ratio
    // and gives touches back. Without it the panel would stay blocked until its destructor.
    steps.push_back(cocos2d::CallFunc::create([this, ratio, shownExp, required] {
        if (m_light != nullptr) m_light->setVisible(true);
        setShown(m_levelUp, false);
        if (m_light != nullptr && m_bar != nullptr)
            m_light->setPositionX(m_bar->getPositionX() + m_bar->getContentSize().width * ratio);
        setLabelText(m_exp, expText(shownExp, required));
        unblock();
    }));
    setShown(m_light, false);
    m_bar->runAction(cocos2d::Sequence::create(steps));
}

// ---------------------------------------------------------------- touches

void DebtRewardPanelControllor::inited() {
    using C = DebtRewardPanelControllor;
    m_events.bindModal(panel()->getView(), this, &C::onTouchBegan, &C::onTouchEnded, {{"onCertainClick", &C::onSureClicked}});
}

void DebtRewardPanelControllor::onTouchBegan(TEvent* event) {
    DebtRewardPanel* p = panel();
    cocos2d::Touch* touch = touchOfEvent(event);
    // Cleared first, so a touch that hits no cell cannot leave the cell of an earlier one behind.
    m_pressed = nullptr;
    cocos2d::Node* close = p->node("close");
    m_onClose = touchInBox(close, touch);
    if (m_onClose) {
        close->setScale(1.1f);
        return;
    }
    for (const DebtRewardPanel::Item* item : p->items())
        if (item->isTouched(touch)) {
            m_pressed = item;
            return;
        }
}

void DebtRewardPanelControllor::onTouchEnded(TEvent* event) {
    DebtRewardPanel* p = panel();
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* close = p->node("close");
    // Restored wherever the touch ends, since the finger may have left the button after enlarging
    // it.
    if (close != nullptr) close->setScale(1.0f);
    const DebtRewardPanel::Item* pressed = m_pressed;
    m_pressed = nullptr;
    if (m_onClose && touchInBox(close, touch)) {
        // close() releases the panel's screen, so the handler returns without using the panel
        // again.
        p->close();
        return;
    }
    if (pressed == nullptr) return;
    for (const DebtRewardPanel::Item* item : p->items())
        if (item->isTouched(touch)) {
            pressed->onTouch();
            return;
        }
}

void DebtRewardPanelControllor::onSureClicked(TEvent*) { panel()->close(); }

}  // namespace fightNS
