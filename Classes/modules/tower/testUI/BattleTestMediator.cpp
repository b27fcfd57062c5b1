/*
 * Runs a battle test screen in which buttons drain or refill the monster's and the player's bars
 * and a death opens a resurrection dialog. The mediator builds the view, bars and dialogs and
 * holds the counters, the controller changes them on clicks, and the model talks to the server.
 * The controller's inited attaches listeners only to a view and dialogs that exist by then, so the
 * mediator's inited must come first. Winning, giving up or running out of time sends a leave
 * request, and the screens are released only when a successful answer arrives. The player's blood
 * is kept as a number, while monster blood and mana are read back from their bars.
 */
#include "modules/tower/testUI/BattleTestMediator.h"

#include <algorithm>
#include <string>

#include "CommonRequest.pb.h"
#include "RaidLeaveAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MessageBox.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/tower/TestMediatorManager.h"
#include "modules/tower/testUI/CountTimer.h"

namespace fightNS {
namespace {

// Has to stay very short: resetBloodDamage and resetManaPlayer read the current value from the bar
// itself, so a hit landing during a long animation would start from a half-way percentage and lose
// part of the previous change.
constexpr float kBarTime = 0.01f;
constexpr float kTrailTime = 0.5f;
// The paid price is 30 plus 20 for each paid resurrection already used: 30, 50, 70 and so on.
constexpr int kPaidBase = 30;
constexpr int kPaidStep = 20;

int clampPercent(int value) { return std::min(100, std::max(0, value)); }

// The bar jumps, its "_bg" twin trails behind.
void moveBars(cocos2d::ProgressTimer* bar, cocos2d::ProgressTimer* trail, float from, float to) {
    // Either timer may be null. Stopping the old action first keeps two animations from pulling
    // one bar in different directions; a trail still moving from the last hit jumps to the new
    // starting value.
    for (auto [timer, time] : {std::pair{bar, kBarTime}, std::pair{trail, kTrailTime}}) {
        if (timer == nullptr) continue;
        timer->stopAllActions();
        timer->runAction(cocos2d::ProgressFromTo::create(time, from, to));
    }
}

// A bar timer in place of the layout's bar sprite, drawn from it.
cocos2d::ProgressTimer* barFrom(GUILayer* view, const char* name, const cocos2d::Vec2& midpoint) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName(name));
    if (sprite == nullptr) return nullptr;
    // The timer keeps its own reference to the sprite, which lets the mediator take the sprite out
    // of the layout later.
    cocos2d::ProgressTimer* bar = cocos2d::ProgressTimer::create(sprite);
    if (bar == nullptr) return nullptr;
    bar->setType(cocos2d::ProgressTimer::Type::BAR);
    bar->setMidpoint(midpoint);
    // A change rate of (1, 0) makes the bar shrink in width only, towards the side the midpoint
    // names.
    bar->setBarChangeRate(cocos2d::Vec2(1, 0));
    bar->setPercentage(100);
    bar->setAnchorPoint(cocos2d::Vec2(0, 0));
    bar->setPosition(cocos2d::Vec2(0, 0));
    return bar;
}

void addBar(cocos2d::Node* parent, cocos2d::ProgressTimer* bar, int z) {
    if (parent != nullptr && bar != nullptr) parent->addChild(bar, z);
}

// A resurrection dialog, hidden, under its holder node.
GUILayer* makeDialog(const char* file, const char* className, cocos2d::Node* holder, int tag) {
    // The holder ends up as the dialog's only owner: addChild takes a reference and release gives
    // back the one from new. Without a holder, release destroys the dialog, so null is returned
    // instead of a dead pointer.
    auto* dialog = new GUILayer();
    dialog->loadCCBI(file, className, nullptr, cocos2d::Size(100, 100));
    dialog->setTag(tag);
    dialog->setVisible(false);
    if (holder != nullptr) holder->addChild(dialog);
    dialog->release();
    return holder != nullptr ? dialog : nullptr;
}

void setNumber(cocos2d::Label* label, int value) {
    if (label != nullptr) label->setString(std::to_string(value));
}

}  // namespace

// ---------------------------------------------------------------- model

BattleTestModel::~BattleTestModel() { ServerTool::getInstance()->removeMsg(kLeaveAnswer, m_leaveHandle); }

void BattleTestModel::inited() { ServerTool::getInstance()->listenMsg(kLeaveAnswer, m_leaveHandle); }

// Only asks to leave; the scene changes in onLeaveBack once the server has agreed.
void BattleTestModel::leaveBattle(int) {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeaveRequest, request);
}

void BattleTestModel::onLeaveBack(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<RaidLeaveAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A refusal is reported and the battle screen stays as it is.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // This model goes with the screens: nothing of it is used after the release.
    TestMediatorManager::getInstance()->releaseAll();
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER);
    TMessage::getInstance()->sendMsg(kShowCity, answer);
}

// ---------------------------------------------------------------- controller

BattleTestController::~BattleTestController() {
    // The countdown goes first, since it holds a callback into this controller. The rest undoes
    // inited listener by listener, so an event added there needs its removal here. The mediator
    // pointer is used on the way, so it must be null or still valid at this point.
    dropCountTimer();
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    if (GUILayer* main = view->getView()) {
        TEventDispathcher* d = main->getDispatcher();
        d->removeEventListener("onAttackNormalClick", m_attack);
        d->removeEventListener("onSkill01Click", m_skill1);
        d->removeEventListener("onSkill02Click", m_skill2);
        d->removeEventListener("onSkill03Click", m_skill3);
        d->removeEventListener("onHealClick", m_heal);
        d->removeEventListener("onPauseClick", m_pause);
    }
    if (GUILayer* normal = view->dialog(kNormalDialog)) {
        normal->getDispatcher()->removeEventListener("onResurrectClick", m_resurrect);
        normal->getDispatcher()->removeEventListener("onResurrectCancelClick", m_resurrectCancel);
    }
    if (GUILayer* paid = view->dialog(kDiamondDialog)) {
        paid->getDispatcher()->removeEventListener("onResurrectDiamondClick", m_diamond);
        paid->getDispatcher()->removeEventListener("onResurrectDiamondCancelClick", m_diamondCancel);
    }
}

BattleTestMediator* BattleTestController::screen() const { return dynamic_cast<BattleTestMediator*>(m_mediator); }

void BattleTestController::inited() {
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    if (GUILayer* main = view->getView()) {
        TEventDispathcher* d = main->getDispatcher();
        d->addEventListener("onAttackNormalClick", m_attack);
        d->addEventListener("onSkill01Click", m_skill1);
        d->addEventListener("onSkill02Click", m_skill2);
        d->addEventListener("onSkill03Click", m_skill3);
        d->addEventListener("onHealClick", m_heal);
        d->addEventListener("onPauseClick", m_pause);
    }
    if (GUILayer* normal = view->dialog(kNormalDialog)) {
        normal->getDispatcher()->addEventListener("onResurrectClick", m_resurrect);
        normal->getDispatcher()->addEventListener("onResurrectCancelClick", m_resurrectCancel);
    }
    if (GUILayer* paid = view->dialog(kDiamondDialog)) {
        paid->getDispatcher()->addEventListener("onResurrectDiamondClick", m_diamond);
        paid->getDispatcher()->addEventListener("onResurrectDiamondCancelClick", m_diamondCancel);
    }
}

// Safe to repeat, as a null timer ends it at once. The callback is cleared before the timer is
// detached, so it cannot call back into the controller, and release matches the retain in
// resetBloodPlayer.
void BattleTestController::dropCountTimer() {
    if (m_countTimer == nullptr) return;
    m_countTimer->regist_callback(nullptr, nullptr);
    m_countTimer->removeFromParentAndCleanup(true);
    m_countTimer->release();
    m_countTimer = nullptr;
}

// Takes damage in percent of the bar. From 100, a hit of 30 leaves 70; a hit of 50 on a bar at 40
// is held at 0 and wins the battle.
void BattleTestController::resetBloodDamage(int damage) {
    BattleTestMediator* view = screen();
    if (view == nullptr || view->monsterBar == nullptr) return;
    const int from = static_cast<int>(view->monsterBar->getPercentage());
    const int to = clampPercent(from - damage);
    moveBars(view->monsterBar, view->monsterBarBg, static_cast<float>(from), static_cast<float>(to));
    if (to == 0) messageAlert("Win!", 90);
}

// A nonzero heal adds the amount, zero subtracts it. At 0 blood the player is offered a free
// resurrection under a countdown while any are left, and after that a paid one without a
// countdown.
void BattleTestController::resetBloodPlayer(int amount, int heal) {
    onCountHits();
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    const int from = view->playerBlood;
    // Kept within the bar, so healing at full does not bank blood beyond it.
    view->playerBlood = clampPercent(heal != 0 ? from + amount : from - amount);
    moveBars(view->bloodBar, view->bloodBarBg, static_cast<float>(from), static_cast<float>(view->playerBlood));
    if (view->playerBlood > 0) return;
    if (view->normalResurrects < 1) {
        // The price is worked out from the paid resurrections used so far; the count goes up only
        // when the player accepts.
        setNumber(view->diamond_count, view->diamondResurrects * kPaidStep + kPaidBase);
        if (GUILayer* paid = view->dialog(kDiamondDialog)) paid->setVisible(true);
        return;
    }
    setNumber(view->count_time, view->normalResurrects);
    if (GUILayer* normal = view->dialog(kNormalDialog)) normal->setVisible(true);
    // Another hit at 0 blood comes through here again, so the running countdown is replaced and
    // not joined by a second one.
    dropCountTimer();
    m_countTimer = CountTimer::create();
    if (m_countTimer == nullptr) return;
    // Keeps the timer alive for m_countTimer regardless of its parent node; dropCountTimer gives
    // this reference back.
    m_countTimer->retain();
    m_countTimer->regist_callback(&BattleTestController::countCallBackFunc, this);
    m_countTimer->setPosition(cocos2d::Vec2(50, 0));
    if (view->resurrect_normal != nullptr) view->resurrect_normal->addChild(m_countTimer);
}

// Starts from the bar's own percentage, as there is no separate mana counter. Unlike blood,
// reaching 0 triggers nothing further.
void BattleTestController::resetManaPlayer(int amount, int heal) {
    BattleTestMediator* view = screen();
    if (view == nullptr || view->manaBar == nullptr) return;
    const int from = static_cast<int>(view->manaBar->getPercentage());
    const int to = clampPercent(heal != 0 ? from + amount : from - amount);
    moveBars(view->manaBar, view->manaBarBg, static_cast<float>(from), static_cast<float>(to));
}

void BattleTestController::onCountHits() {
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    if (view->hits) view->hits->setOpacity(255);
    if (view->count_hits) view->count_hits->setOpacity(255);
    ++view->hitCount;
    setNumber(view->count_hits, view->hitCount);
    if (view->hits) {
        // The factors 1.5 and 1 / 1.5 cancel out, so a finished pulse ends at the height it began
        // with. The closing nullptr ends the argument list of Sequence::create and must stay.
        view->hits->runAction(cocos2d::Sequence::create(cocos2d::ScaleBy::create(0.05f, 1.0f, 1.5f),
                                                        cocos2d::ScaleBy::create(0.05f, 1.0f, 1.0f / 1.5f), nullptr));
    }
}

// The common way out for a win, an expired countdown and both cancel buttons: it shows the text,
// then sends the leave request. The second argument has no effect.
void BattleTestController::messageAlert(const char* text, int) {
    cocos2d::MessageBox(text, "Info");
    leaveBattle(nullptr);
}

// Called by the countdown; calls that come before the timeout are ignored.
void BattleTestController::countCallBackFunc(int, int) {
    if (m_countTimer != nullptr && m_countTimer->timeout()) messageAlert("Failed", 0);
}

void BattleTestController::leaveBattle(void*) {
    if (auto* model = dynamic_cast<BattleTestModel*>(m_modle)) model->leaveBattle(0);
}

// One click costs the monster 1 and the player 10 blood and 10 mana, so a player at 100 blood is
// down after ten clicks without healing.
void BattleTestController::onAttackNormalClick(TEvent*) {
    resetBloodDamage(1);
    resetBloodPlayer(10, 0);
    resetManaPlayer(10, 0);
}

void BattleTestController::onSkill01Click(TEvent*) { resetBloodDamage(30); }
void BattleTestController::onSkill02Click(TEvent*) { resetBloodDamage(40); }
void BattleTestController::onSkill03Click(TEvent*) { resetBloodDamage(50); }
// An amount of 100 fills the bar from any level, because the result is clamped to 100.
void BattleTestController::onHealClick(TEvent*) { resetBloodPlayer(100, 1); }

void BattleTestController::onPauseClick(TEvent*) {
    cocos2d::MessageBox("Are you sure to leave the battle?", "Alert");
    leaveBattle(nullptr);
}

// Shared by both dialogs: it refills the blood, moves the bars up from the old value and hides the
// dialog with the given tag. The callers adjust their own counters before calling it.
void BattleTestController::resurrect(int dialogTag) {
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    const int from = view->playerBlood;
    view->playerBlood = BattleTestMediator::kStartBlood;
    moveBars(view->bloodBar, view->bloodBarBg, static_cast<float>(from), static_cast<float>(view->playerBlood));
    if (GUILayer* dialog = view->dialog(dialogTag)) dialog->setVisible(false);
}

void BattleTestController::onResurrectClick(TEvent*) {
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    // Counted on acceptance, not on death, so the dialog shows the number left including this one.
    // With 1 left it shows 1, and the next death leads to the paid dialog.
    --view->normalResurrects;
    // The countdown timed the choice; once made it must not end the battle later.
    dropCountTimer();
    resurrect(kNormalDialog);
}

void BattleTestController::onResurrectCancelClick(TEvent*) { messageAlert("Fail", 0); }

void BattleTestController::onResurrectDiamondClick(TEvent*) {
    BattleTestMediator* view = screen();
    if (view == nullptr) return;
    // Raises the price of the next paid resurrection by one step, for example from 30 to 50.
    ++view->diamondResurrects;
    resurrect(kDiamondDialog);
}

void BattleTestController::onResurrectDiamondCancelClick(TEvent*) { messageAlert("Fail", 0); }

// ---------------------------------------------------------------- mediator

GUILayer* BattleTestMediator::dialog(int tag) const {
    return tag == BattleTestController::kNormalDialog ? normalDialog
           : tag == BattleTestController::kDiamondDialog ? diamondDialog
                                                         : nullptr;
}

void BattleTestMediator::inited() {
    // On a repeated run the old view is purged before a new one replaces it.
    if (m_view) {
        m_view->purge();
    }
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/battleUI/BattleFightUI.ccbi", "BattleFightUI", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    // Nodes are found by the names registered in the layout. A missing or differently typed one
    // becomes null, which the controller checks for before use.
    hits = m_view->getRegisterNodeByName("hits");
    count_hits = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("count_hits"));
    monster_red = m_view->getRegisterNodeByName("monster_red");
    head_info = m_view->getRegisterNodeByName("head_info");
    resurrect_normal = m_view->getRegisterNodeByName("resurrect_normal");
    resurrect_diamond = m_view->getRegisterNodeByName("resurrect_diamond");

    // The monster's bars empty towards their right end, the player's towards the left.
    const cocos2d::Vec2 right(1, 0), left(0, 0);
    monsterBar = barFrom(m_view, "monster_yellow", right);
    monsterBarBg = barFrom(m_view, "monster_yellow_bg", right);
    bloodBar = barFrom(m_view, "blood", left);
    bloodBarBg = barFrom(m_view, "blood_bg", left);
    manaBar = barFrom(m_view, "mana", left);
    manaBarBg = barFrom(m_view, "mana_bg", left);
    // barFrom puts every bar at (0, 0) of its parent. The monster's bars stay there, while blood
    // and mana are moved to their places in the head panel.
    for (cocos2d::ProgressTimer* bar : {bloodBar, bloodBarBg})
        if (bar) bar->setPosition(cocos2d::Vec2(125, 37));
    for (cocos2d::ProgressTimer* bar : {manaBar, manaBarBg})
        if (bar) bar->setPosition(cocos2d::Vec2(110, 15));
    addBar(monster_red, monsterBarBg, 3);
    addBar(monster_red, monsterBar, 2);
    addBar(head_info, bloodBarBg, 3);
    addBar(head_info, bloodBar, 2);
    addBar(head_info, manaBarBg, 3);
    addBar(head_info, manaBar, 2);
    // The layout's own sprites would otherwise remain visible at full length beside the timers.
    // This can be done only after the timers exist, since they hold the sprites and draw from
    // them.
    for (cocos2d::ProgressTimer* bar : {monsterBar, monsterBarBg, bloodBar, bloodBarBg, manaBar, manaBarBg})
        if (bar && bar->getSprite()) bar->getSprite()->removeFromParentAndCleanup(true);

    // The counters start afresh with each new view, so a repeated inited begins a new battle.
    hitCount = 0;
    playerBlood = kStartBlood;
    normalResurrects = kFreeResurrects;
    diamondResurrects = 0;
    // Both dialogs are loaded now and stay hidden until resetBloodPlayer shows one, which lets the
    // controller attach its button listeners once.
    normalDialog = makeDialog("ui/battleUI/ResurrectNormalUI.ccbi", "ResurrectNormalUI", resurrect_normal,
                              BattleTestController::kNormalDialog);
    diamondDialog = makeDialog("ui/battleUI/ResurrectDiamondUI.ccbi", "ResurrectDiamondUI", resurrect_diamond,
                               BattleTestController::kDiamondDialog);
    // The labels live inside the dialogs, so they are looked up after these are made. Without the
    // dialog the label is null and setNumber skips it.
    count_time = normalDialog ? dynamic_cast<cocos2d::Label*>(normalDialog->getRegisterNodeByName("count_time")) : nullptr;
    diamond_count =
        diamondDialog ? dynamic_cast<cocos2d::Label*>(diamondDialog->getRegisterNodeByName("diamond_count")) : nullptr;
}

}  // namespace fightNS
