/*
 * Runs the battle's skill buttons: touches become key commands, bus messages drive icons and
 * cool-down covers, and the fifth button calls henchmen from a queue. The mediator finds the
 * nodes, the controller holds the state and the model talks to the server. onShow hides the frames
 * and requests the skill list; the answer comes through the model to initData, which ties bound
 * commands to buttons, shows the listed skills and fills m_machaiQueue. Skill buttons refuse
 * touches until their cool-down cover exists, so that pass has to come first. m_coolDowns is
 * indexed by button number minus one.
 */
#include "modules/battle/ui/BattleSkillMediator.h"

#include <algorithm>
#include <cstdio>

#include "AnimationGroup.h"
#include "BattleSender.h"
#include "BrainGroup.h"
#include "CommonRequest.pb.h"
#include "CommandManager.h"
#include "Entity.h"
#include "EntityEffect.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "SkillListAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/Repeat.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/ui/HudMap.h"
#include "modules/common/CoolDownTimer.h"
#include "modules/common/IconManager.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"

namespace fightNS {
namespace {
constexpr int kTouchBegan = 301;
constexpr int kTouchEnded = 303;
constexpr int kShow = 306;
constexpr int kCoolDown = 611;
constexpr int kNewIcon = 633;
constexpr int kPause = 643;
constexpr int kResume = 644;
constexpr int kCallMachai = 645;
constexpr int kGuideLeft = 369;
constexpr int kCoolDownEnded = 651;
constexpr int kStopAutoFight = 639;
constexpr int kGuideDialogTouched = 620;
constexpr int kSkillListRequest = 133;
constexpr int kSkillListAnswer = 134;
constexpr int kGuideDialogScreen = 7;
// Stands in a cool-down message where a skill id would be and means the henchman button.
constexpr int kMachaiBind = -1;
constexpr int kMachaiButton = 5;
// A value of m_pressedButton, which counts one above the button number: 1 is the attack, 2 to 5
// are skills 1 to 4, and 6 is button 5.
constexpr int kMachaiPressed = 6;
// The map kind in which a called henchman goes back to the end of the queue instead of leaving it.
constexpr int kCallKindRequeued = 7;
constexpr int kOverlayZ = 201;
constexpr int kEffectZ = 1000;
// Seconds that must pass between two henchman calls of the same other player.
constexpr int kOtherCallDelay = 6;
constexpr int kSlots = 9;
// Upper limit for ids in the server's list; it also keeps the later cast to int from overflowing.
constexpr int kMaxSkillId = 10000000;
constexpr const char* kCallEffect = "role/BossDieEffect.anm";

const tagSkillSet* skillRow(int id) { return GameConfigData::getInstance()->m_SkillSet.getDataById(id); }

// Integer division clears the last three digits, so 12001 and 12034 both give 12000 and share one
// button.
int bindOf(int skillId) { return skillId / 1000 * 1000; }

void showFrame(cocos2d::Sprite* sprite, const char* frameName) {
    if (sprite == nullptr || frameName == nullptr) return;
    // A frame missing from the cache leaves the sprite with its present picture.
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        sprite->setSpriteFrame(frame);
}

void setScale(cocos2d::Node* node, float scale) {
    if (node != nullptr) node->setScale(scale);
}

// Does nothing while there is no brain group, so callers needn't test for one.
void sendCallMazai(int id, int star, int quality, int qualityLevel, int level, int attack, uint64_t owner) {
    if (BrainGroup* brains = IBattleInterface::brainGroup)
        brains->getSender().sendCallMazai(id, star, quality, qualityLevel, level, 0, attack, owner);
}

Entity* playerEntity() {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr ? entities->getPlayer() : nullptr;
}
}  // namespace

static void inputKey(int key, bool down) { CommandManager::getInstance()->inputKeyCommand(key, down); }

// The mediator.

void BattleSkillMediator::inited() {
    HudSubMediator::inited();
    // A part that is missing or isn't a sprite becomes null here; code that uses these pointers
    // has to test them.
    m_attack = dynamic_cast<cocos2d::Sprite*>(part("normalAttack"));
    char name[48];
    for (int n = 1; n <= kButtons; ++n) {
        std::snprintf(name, sizeof(name), "skill%02d", n);
        m_buttons[n - 1] = dynamic_cast<cocos2d::Sprite*>(part(name));
        std::snprintf(name, sizeof(name), "frame%d", n);
        m_frames[n - 1] = part(name);
    }
}

void BattleSkillMediator::initContorler() { m_controller = new BattleSkillController(); }

BattleSkillController* BattleSkillMediator::getController() const {
    return static_cast<BattleSkillController*>(m_controller);
}

// Covers the four skill buttons only. Visibility is the answer because initData shows a button
// only when the skill list has a skill for it.
bool BattleSkillMediator::checkCanUseSkill(int slot) {
    if (slot < 1 || slot > 4) return false;
    cocos2d::Sprite* button = getButton(slot);
    return button != nullptr && button->isVisible();
}

bool BattleSkillMediator::checkCanCallMachaiHelp() {
    BattleSkillController* controller = getController();
    return controller != nullptr && !controller->m_machaiQueue.empty();
}

// Returns true for an unknown button as well; that case is only logged and no frame is drawn.
bool BattleSkillMediator::ClickSkillGuide(const GuiPareStruct& guide, int id) {
    if (id < 1 || id > kButtons) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "skill guide for button %d: no such button", id);
        return true;
    }
    cocos2d::Rect rect(0, 0, 96, 96);
    if (id <= 4) {
        // convertToWorldSpace of (0, 0) gives the button's lower-left corner, where the 96 by 96
        // frame starts.
        if (cocos2d::Sprite* button = getButton(id))
            rect.origin = button->convertToWorldSpace(cocos2d::Vec2(0, 0));
    }
    m_guides.frame(&guide, rect);
    return true;
}

// The controller.

void (*BattleSkillController::keyInput)(int, bool) = inputKey;

// Undoes the registrations made in inited, one by one. A message added there needs its line here
// too, or it would still be delivered after the controller is gone.
BattleSkillController::~BattleSkillController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kTouchBegan, m_downHandle);
    bus->removeMsg(kTouchEnded, m_endHandle);
    bus->removeMsg(kShow, m_showHandle);
    bus->removeMsg(kCoolDown, m_cdHandle);
    bus->removeMsg(kNewIcon, m_spriteHandle);
    bus->removeMsg(kPause, m_pauseHandle);
    bus->removeMsg(kResume, m_resumeHandle);
    bus->removeMsg(kCallMachai, m_callHandle);
    bus->removeMsg(kGuideLeft, m_stopGuideHandle);
    bus->removeMsg(kCoolDownEnded, m_glowHandle);
    if (m_effect != nullptr && m_effect->getEventDispathcher() != nullptr)
        m_effect->getEventDispathcher()->removeEventListener(EntityEffect::kEventEffectReset, m_effectHandle);
    if (m_repeatCall != nullptr) {
        // The callback captures this, so it is cleared before the call is handed back.
        m_repeatCall->callBack = nullptr;
        EnterFrameManager::releaseCall(m_repeatCall);
    }
    // Balances the retain in callMachaiHelp; the glow frames below were retained in inited.
    if (m_lastMachai != nullptr) m_lastMachai->release();
    for (cocos2d::SpriteFrame* frame : m_glowFrames) frame->release();
}

void BattleSkillController::initModle() { m_modle = new BattleSkillModel(); }

void BattleSkillController::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kTouchBegan, m_downHandle);
    bus->listenMsg(kTouchEnded, m_endHandle);
    bus->listenMsg(kShow, m_showHandle);
    bus->listenMsg(kCoolDown, m_cdHandle);
    bus->listenMsg(kNewIcon, m_spriteHandle);
    bus->listenMsg(kPause, m_pauseHandle);
    bus->listenMsg(kResume, m_resumeHandle);
    bus->listenMsg(kCallMachai, m_callHandle);
    bus->listenMsg(kGuideLeft, m_stopGuideHandle);
    bus->listenMsg(kCoolDownEnded, m_glowHandle);
    m_cdTime = 0;
    m_repeatCall = EnterFrameManager::createCall();
    m_repeatCall->callBack = [this](float dt) { onEnterFrame(dt); };
    // Stays paused until the attack button is held; checkTouchDown starts it and onTouchEnd pauses
    // it.
    m_repeatCall->pause();
    m_repeatCount = 0;
    m_frameCache = cocos2d::SpriteFrameCache::getInstance();
    m_frameCache->addSpriteFramesWithFile("ui/allplist/CombatInterface.plist", "ui/allplist/CombatInterface.png");
    m_frameCache->addSpriteFramesWithFile("ui/allplist/MercenarySkill.plist");
    m_frameCache->addSpriteFramesWithFile("ui/allplist/Skill.plist");
    if (cocos2d::Node* frame5 = getMediator()->getFrame(kMachaiButton)) {
        // The sprite starts on picture 1, while the loop below collects pictures 2 to 6 for the
        // animation. At 0.15 seconds each, a full round of five takes 0.75 seconds.
        m_glow = cocos2d::Sprite::createWithSpriteFrameName("mzgq_0001.png");
        if (m_glow != nullptr) {
            m_glow->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            const cocos2d::Size size = frame5->getContentSize();
            m_glow->setPosition(size.width / 2, size.height / 2);
            m_glow->setVisible(false);
            frame5->addChild(m_glow);
            char name[24];
            for (int i = 2; i <= 6; ++i) {
                std::snprintf(name, sizeof(name), "mzgq_000%d.png", i);
                if (cocos2d::SpriteFrame* f = m_frameCache->getSpriteFrameByName(name)) {
                    // m_glowFrames holds plain pointers, so each frame needs its own reference in
                    // case the cache drops it.
                    f->retain();
                    m_glowFrames.push_back(f);
                }
            }
            // Without any frames there is nothing to animate, and the glow stays a still picture.
            if (!m_glowFrames.empty())
                m_glow->runAction(cocos2d::RepeatForever::create(
                    cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(m_glowFrames, 0.15f))));
        }
    }
    m_lastMachai = nullptr;
}

// Frames are hidden until initData shows those that belong to a listed skill, so nothing from an
// earlier display remains while the request is under way.
void BattleSkillController::onShow(TEvent*) {
    for (int n = 1; n <= BattleSkillMediator::kButtons; ++n)
        if (cocos2d::Node* frame = getMediator()->getFrame(n)) frame->setVisible(false);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "start to request skill list");
    BattleSkillModel::onSkillListCall();
}

// The view owns the timer as its child; the caller keeps only a plain pointer, null when the timer
// couldn't be made.
CoolDownTimer* BattleSkillController::coverWithCoolDown(cocos2d::Sprite* button) {
    CoolDownTimer* timer = CoolDownTimer::create(button);
    if (timer == nullptr) return nullptr;
    timer->setLocalZOrder(kOverlayZ);
    getMediator()->getView()->addChild(timer);
    return timer;
}

// Can run more than once, so it first hides all slots and builds the map from bind to button
// afresh. With null data the skills stay hidden, but the henchmen are still loaded.
void BattleSkillController::initData(void* data) {
    const auto* answer = static_cast<const SkillListAnswer*>(data);
    BattleSkillMediator* view = getMediator();
    m_buttonMap.clear();
    char name[48];
    for (int n = 1; n <= kSlots; ++n) {
        std::snprintf(name, sizeof(name), "skill%02d", n);
        if (cocos2d::Node* button = view->part(name)) {
            button->setVisible(false);
            std::snprintf(name, sizeof(name), "frame%d", n);
            if (cocos2d::Node* frame = view->part(name)) frame->setVisible(false);
        }
    }
    PlayerMyself* player = me();
    for (int n = 1; n <= kSlots; ++n) {
        // The player's commands are stored by key code, so the slot number is first turned into
        // its key. An unbound key or a skill id of 0 leaves the slot empty.
        auto it = player->m_boundCommands.find(static_cast<int32_t>(static_keyCheck_Profile_Defines[n]));
        if (it == player->m_boundCommands.end() || it->second.skillId == 0) continue;
        const int bind = bindOf(static_cast<int>(it->second.skillId));
        std::snprintf(name, sizeof(name), "skill%02d", n);
        auto* button = dynamic_cast<cocos2d::Sprite*>(view->part(name));
        // When two slots are bound to the same skill family, the lower slot keeps the button.
        if (m_buttonMap.count(bind) != 0 || button == nullptr) continue;
        // The z order also carries the slot number: the loop over the server's list takes 100 off
        // again to find the matching frame. Slot 3 gets 103, and 103 - 100 gives frame 3. Changing
        // either number alone breaks the lookup.
        button->setLocalZOrder(100 + n);
        m_buttonMap[bind] = button;
    }
    if (HudMap::current().row == nullptr) return;
    if (answer != nullptr) {
        for (uint32_t raw : answer->skilllist()) {
            const long long s = raw;
            // Checked in the wide type before the cast to int; the ids 0 and 1 are dropped as
            // well.
            if (s <= 1 || s > kMaxSkillId) continue;
            const tagSkillSet* row = skillRow(static_cast<int>(s));
            if (row == nullptr || row->hidden == 1) continue;
            auto it = m_buttonMap.find(bindOf(static_cast<int>(s)));
            // A visible button has already been taken by an earlier skill of its family: with
            // 12001 and 12003 in the list, 12001 supplies the icon.
            if (it == m_buttonMap.end() || it->second->isVisible()) continue;
            // The list comes from the server: a skill of another job is refused, not trusted.
            if (row->iJob != static_cast<int>(player->getJob())) {
                GameDebugger::sendLog("cocos2d-x debug info", 0, "skill %d of job %d skipped: the player's job is %d",
                                      row->id, row->iJob, static_cast<int>(player->getJob()));
                continue;
            }
            cocos2d::Sprite* button = it->second;
            button->setVisible(true);
            // The tag keeps the rounded skill id, which setSkillCoolDownTime compares with the id
            // in its message.
            button->setTag(it->first);
            if (cocos2d::Node* frame = view->getFrame(button->getLocalZOrder() - 100)) frame->setVisible(true);
            showFrame(button, row->icon);
        }
    }
    for (int n = 1; n <= 4; ++n) {
        cocos2d::Sprite* button = view->getButton(n);
        // An existing cover is kept, so a repeated list doesn't put a second one on the button or
        // restart its cool-down.
        if (button != nullptr && button->isVisible() && m_coolDowns[n - 1] == nullptr)
            m_coolDowns[n - 1] = coverWithCoolDown(button);
    }
    cocos2d::Sprite* machai = view->getButton(kMachaiButton);
    if (machai != nullptr && machai->isVisible() && m_coolDowns[kMachaiButton - 1] == nullptr)
        m_coolDowns[kMachaiButton - 1] = coverWithCoolDown(machai);
    // The henchmen of the support slots come along, in slot order.
    m_machaiQueue.clear();
    MercenaryManager* henchmen = MercenaryManager::getInstance();
    // Empty slots and ids without henchman data are left out, so the queue holds only henchmen
    // that can be called.
    for (int32_t id : henchmen->m_support)
        if (id != 0)
            if (const _MercenaryInfo* info = henchmen->getMercenaryInfo(id)) m_machaiQueue.push_back(*info);
    // Comes after the queue is filled, because it shows the henchman at the front.
    setMercenaryIcon();
}

// Tests a circle around the button's centre, in squared lengths to do without a root: an offset of
// (30, 40) gives 2500 and just hits with a radius of 50. Hidden buttons can't be hit.
bool BattleSkillController::touchSkill(cocos2d::Touch* touch, cocos2d::Sprite* button, float radius) {
    if (button == nullptr || touch == nullptr || !button->isVisible()) return false;
    const cocos2d::Vec2 centre = worldPositionOf(button);
    const cocos2d::Vec2 d = touch->getLocation() - centre;
    if (d.x * d.x + d.y * d.y > radius * radius) return false;
    // Sent for every hit, even on a button still cooling down, so touching one is enough to ask
    // for auto-fight to stop.
    TMessage::getInstance()->sendMsg(kStopAutoFight);
    return true;
}

// Tries the attack button first, then skills 1 to 4, then the henchman button; where circles
// overlap, the earlier one gets the touch. True means that a press has begun.
bool BattleSkillController::checkTouchDown(cocos2d::Touch* touch) {
    BattleSkillMediator* view = getMediator();
    if (touchSkill(touch, view->getAttack(), kAttackRadius)) {
        if (BattleMediatorManager::getInstance()->isMediatorShow(kGuideDialogScreen))
            TMessage::getInstance()->sendMsg(kGuideDialogTouched);
        view->getAttack()->setScale(1.1f);
        m_pressedButton = 1;
        keyInput(0, true);
        m_touch = touch;
        // Starts at 1 because the key press has just been sent; at 0 onEnterFrame would send it a
        // second time.
        m_repeatCount = 1;
        m_repeatCall->start();
        return true;
    }
    for (int k = 1; k <= 4; ++k) {
        cocos2d::Sprite* button = view->getButton(k);
        if (!touchSkill(touch, button, kSkillRadius)) continue;
        CoolDownTimer* cd = m_coolDowns[k - 1];
        // A hit on a button that is cooling down, or has no cover yet, ends the search; the
        // buttons after it aren't tried for this touch.
        if (cd == nullptr || !cd->isFinished()) return false;
        button->setScale(1.1f);
        setScale(view->getFrame(k), 1.1f);
        // One above the button number, since 1 already means the attack: skill 3 is stored as 4,
        // while the key sent stays 3.
        m_pressedButton = k + 1;
        keyInput(k, true);
        m_touch = touch;
        return true;
    }
    cocos2d::Sprite* machai = view->getButton(kMachaiButton);
    if (touchSkill(touch, machai, kSkillRadius)) {
        CoolDownTimer* cd = m_coolDowns[kMachaiButton - 1];
        if (cd == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "henchman button touched before its cool-down exists");
            return false;
        }
        if (!cd->isFinished()) return false;
        machai->setScale(1.1f);
        setScale(view->getFrame(kMachaiButton), 1.1f);
        // No key is sent here. The call is made in onTouchEnd, when the finger lifts over the
        // button.
        m_pressedButton = kMachaiPressed;
        m_touch = touch;
        return true;
    }
    return false;
}

void BattleSkillController::onTouchDown(TEvent* event) {
    if (!getMediator()->isVisiable()) return;
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    if (touches == nullptr) return;
    for (cocos2d::Touch* touch : *touches) {
        // Only the first touch that starts a press is used; the remaining touches of the event are
        // dropped.
        if (!checkTouchDown(touch)) continue;
        getMediator()->m_guides.closeOneAndSendMsg();
        // Opens the way for onTouchEnd, which ignores touches that end while no press is under
        // way.
        m_pressed = true;
        return;
    }
}

void BattleSkillController::scaleButtons(float scale) {
    BattleSkillMediator* view = getMediator();
    setScale(view->getAttack(), scale);
    for (int n = 1; n <= BattleSkillMediator::kButtons; ++n) {
        setScale(view->getButton(n), scale);
        setScale(view->getFrame(n), scale);
    }
}

void BattleSkillController::onTouchEnd(TEvent* event) {
    if (!m_pressed) return;
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    if (touches == nullptr) return;
    // Only the finger that made the press ends it, so lifting another one leaves a held attack
    // repeating. The stored touch is compared as a pointer and not read.
    if (std::find(touches->begin(), touches->end(), m_touch) != touches->end()) {
        m_repeatCall->pause();
        m_pressed = false;
    }
    // Puts all buttons back to normal size, so it needn't know which one was enlarged.
    if (getMediator()->isVisiable()) scaleButtons(1.0f);
    if (m_pressedButton != kMachaiPressed) return;
    for (cocos2d::Touch* touch : *touches) {
        // The finger must lift within the button's circle; a release elsewhere calls nobody.
        if (!touchSkill(touch, getMediator()->getButton(kMachaiButton), kSkillRadius)) continue;
        callMachaiHelp();
        if (m_glow != nullptr) m_glow->setVisible(false);
        return;
    }
}

// Turns a held attack button into repeated presses. Key 0 goes down when the count is 0, the count
// climbs to kRepeatFrames, and the next frame releases the key and starts over, so a round takes
// kRepeatFrames + 1 frames.
void BattleSkillController::onEnterFrame(float) {
    if (m_repeatCount == 0) keyInput(0, true);
    if (m_repeatCount < kRepeatFrames) {
        ++m_repeatCount;
    } else {
        keyInput(0, false);
        m_repeatCount = 0;
    }
}

// The message carries two 32-bit numbers: the rounded skill id, or kMachaiBind, and the cool-down
// in milliseconds. 1500 becomes 1.5 seconds.
void BattleSkillController::setSkillCoolDownTime(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const auto* values = static_cast<const int32_t*>(event->data);
    const int bind = values[0];
    m_cdTime = static_cast<float>(values[1]) / 1000.0f;
    BattleSkillMediator* view = getMediator();
    for (int k = 1; k <= 4; ++k) {
        cocos2d::Sprite* button = view->getButton(k);
        // kMachaiBind is ruled out explicitly because -1 is also the default tag of a cocos2d
        // node, so a button that was given no tag would match it.
        if (button == nullptr || bind == kMachaiBind || button->getTag() != bind) continue;
        if (const tagSkillSet* row = skillRow(bind)) showFrame(button, row->icon);
        CoolDownTimer* cd = m_coolDowns[k - 1];
        // A cover that is still running is left alone; a new message neither restarts nor
        // lengthens it.
        if (cd != nullptr && cd->isFinished()) {
            cd->m_cdTime = m_cdTime;
            cd->play();
        }
    }
    if (bind == kMachaiBind) {
        CoolDownTimer* cd = m_coolDowns[kMachaiButton - 1];
        if (cd != nullptr && cd->isFinished()) {
            cd->m_cdTime = m_cdTime;
            cd->play();
        }
    }
}

void BattleSkillController::setSkillSprite(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const tagSkillSet* row = skillRow(*static_cast<const int32_t*>(event->data));
    // The row itself names the button. Slots outside 1 to 4 are ignored, so the henchman button
    // can't get a skill icon this way.
    if (row == nullptr || row->bindSlot < 1 || row->bindSlot > 4) return;
    showFrame(getMediator()->getButton(row->bindSlot), row->icon);
}

// Hidden buttons and those without a cover are passed over; resume() applies the same test.
void BattleSkillController::pause(TEvent*) {
    for (int n = 1; n <= BattleSkillMediator::kButtons; ++n) {
        cocos2d::Sprite* button = getMediator()->getButton(n);
        if (button != nullptr && button->isVisible() && m_coolDowns[n - 1] != nullptr) m_coolDowns[n - 1]->pause();
    }
}

void BattleSkillController::resume(TEvent*) {
    for (int n = 1; n <= BattleSkillMediator::kButtons; ++n) {
        cocos2d::Sprite* button = getMediator()->getButton(n);
        if (button != nullptr && button->isVisible() && m_coolDowns[n - 1] != nullptr) m_coolDowns[n - 1]->resume();
    }
}

void BattleSkillController::onStopCurNewbie(TEvent*) { getMediator()->m_guides.forget(); }

void BattleSkillController::playMazaiSkillEffect(TEvent*) {
    cocos2d::Sprite* machai = getMediator()->getButton(kMachaiButton);
    CoolDownTimer* cd = m_coolDowns[kMachaiButton - 1];
    // The glow invites a press, so it appears only when one would work: the button is shown, its
    // cool-down is over and a henchman is waiting.
    if (machai != nullptr && machai->isVisible() && cd != nullptr && cd->isFinished() && !m_machaiQueue.empty() &&
        m_glow != nullptr)
        m_glow->setVisible(true);
}

void BattleSkillController::playCallEffect() {
    EntityManager* entities = IBattleInterface::entityManager;
    cocos2d::Node* root = BattleManager::getInstance()->getRoot();
    if (entities == nullptr) return;
    EntityEffect* effect = entities->CreateEffectForOthers(kCallEffect, 0);
    if (effect == nullptr) return;
    // The listener leaves the previous effect before m_effect changes. Otherwise the end of the
    // old effect would reach onEffectFinish, which acts on m_effect, and take away the new one.
    if (m_effect != nullptr && m_effect->getEventDispathcher() != nullptr)
        m_effect->getEventDispathcher()->removeEventListener(EntityEffect::kEventEffectReset, m_effectHandle);
    m_effect = effect;
    if (effect->getEventDispathcher() != nullptr)
        effect->getEventDispathcher()->addEventListener(EntityEffect::kEventEffectReset, m_effectHandle);
    if (root != nullptr && effect->m_layer != nullptr) {
        // A layer that already has a parent stays where it is, since cocos2d doesn't allow adding
        // a node twice.
        if (effect->m_layer->getParent() == nullptr) root->addChild(effect->m_layer, kEffectZ);
        cocos2d::Director* director = cocos2d::Director::getInstance();
        const cocos2d::Size size = director->getVisibleSize();
        const cocos2d::Vec2 origin = director->getVisibleOrigin();
        // The origin is added because the visible area need not begin at 0: an origin of (0, 40)
        // and a size of 960 by 640 put the centre at (480, 360).
        effect->m_layer->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    }
}

// Takes the layer off the screen and forgets the effect. With m_effect null, a further call does
// nothing.
void BattleSkillController::onEffectFinish(TEvent*) {
    if (m_effect == nullptr) return;
    if (m_effect->m_layer != nullptr && m_effect->m_layer->getParent() != nullptr)
        m_effect->m_layer->removeFromParentAndCleanup(true);
    if (m_effect->getEventDispathcher() != nullptr)
        m_effect->getEventDispathcher()->removeEventListener(EntityEffect::kEventEffectReset, m_effectHandle);
    m_effect = nullptr;
}

// Sends the henchman at the front of the queue into battle, then moves the queue and the button on
// to the next one. It doesn't look at the cool-down; for touches, checkTouchDown has done that.
void BattleSkillController::callMachaiHelp() {
    if (m_machaiQueue.empty()) return;
    if (GameFrameManager* clock = IMapInterFace::gameFrameManager) clock->playRateChange(1.0f);
    // A copy, because the front element is erased below and may then be pushed to the back.
    const _MercenaryInfo h = m_machaiQueue.front();
    Entity* player = playerEntity();
    // The attack value is sent tenfold, 25 as 250; the owner is 0 when there is no player entity.
    sendCallMazai(h.configId, h.star, h.quality, h.trainLevel, h.level, 10 * h.attrs[1],
                  player != nullptr ? player->getEntityId() : 0);
    playCallEffect();
    if (m_lastMachai != nullptr) m_lastMachai->release();
    m_lastMachai = cocos2d::Sprite::createWithSpriteFrame(IconManager::getInstance()->getSpriteFrameById(h.configId));
    // Kept beyond this frame because setMercenaryIcon shows it in grey once the queue is empty.
    if (m_lastMachai != nullptr) m_lastMachai->retain();
    m_machaiQueue.erase(m_machaiQueue.begin());
    // In this map kind the henchmen take turns: A, B, C becomes B, C, A. In others the queue
    // shrinks until it is empty.
    if (HudMap::current().kind == kCallKindRequeued) m_machaiQueue.push_back(h);
    setMercenaryIcon();
    // Asks for a cool-down only when someone is left to call; with an empty queue the button shows
    // the grey picture instead.
    if (!m_machaiQueue.empty() && player != nullptr && player->m_judge != nullptr)
        player->m_judge->makeMercenaryCoolDownDelay(0);
}

bool BattleSkillController::isMercenaryOpen() { return me()->isUiShouldOpen(6); }

void BattleSkillController::setMercenaryIcon() {
    BattleSkillMediator* view = getMediator();
    cocos2d::Sprite* machai = view->getButton(kMachaiButton);
    cocos2d::Node* frame = view->getFrame(kMachaiButton);
    if (machai == nullptr) return;
    // Hidden first, so the early returns leave no old icon behind; the paths that have something
    // to show turn it on again.
    machai->setVisible(false);
    if (!isMercenaryOpen()) {
        if (frame != nullptr) frame->setVisible(false);
        return;
    }
    if (frame != nullptr) frame->setVisible(true);
    if (m_machaiQueue.empty()) {
        // With the queue empty, the last henchman called stays on the button in grey. If none has
        // been called yet, the button stays hidden.
        if (m_lastMachai != nullptr) {
            if (cocos2d::Sprite* grey = MakeSpiteGray(MakeSpiteCircle(m_lastMachai))) machai->setSpriteFrame(grey->getSpriteFrame());
            machai->setVisible(true);
            if (m_glow != nullptr) m_glow->setVisible(false);
        }
        return;
    }
    cocos2d::Sprite* icon =
        cocos2d::Sprite::createWithSpriteFrame(IconManager::getInstance()->getSpriteFrameById(m_machaiQueue.front().configId));
    if (cocos2d::Sprite* round = icon != nullptr ? MakeSpiteCircle(icon) : nullptr) machai->setSpriteFrame(round->getSpriteFrame());
    machai->setVisible(true);
    // A reference into the array, so the assignment below stores the new cover where touches and
    // messages look for it.
    CoolDownTimer*& cd = m_coolDowns[kMachaiButton - 1];
    // Each icon change gets a fresh cover. The old one is removed along with any cool-down it was
    // still running.
    if (cd != nullptr) cd->removeFromParent();
    cd = coverWithCoolDown(machai);
}

// The message holds a player id. Our own id takes the same path as the button; another player's
// henchman comes from that player's list, which shrinks with each call and isn't refilled here.
void BattleSkillController::onCallMAchai(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const uint64_t id = *static_cast<const uint64_t*>(event->data);
    if (id == me()->getId()) {
        if (getMediator()->checkCanCallMachaiHelp()) callMachaiHelp();
        return;
    }
    st_OtherPlayerInfo* other = GameServerData::getInstance()->getPlayerOthers()->getPlayer(id);
    if (other == nullptr || other->m_machais.empty()) return;
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // Times are whole server seconds: after a call at 100 the next is refused up to 105 and
    // accepted from 106.
    if (now < other->m_machaiNextCallTime) return;
    // Copied before the erase below destroys the front element.
    const fightMachaiBaseInfo r = other->m_machais.front();
    sendCallMazai(r.id, r.star, r.quality, r.qualityLevel, r.level, 10 * r.attack, id);
    other->m_machais.erase(other->m_machais.begin());
    other->m_machaiNextCallTime = now + kOtherCallDelay;
    playCallEffect();
}

// The model.

BattleSkillModel::~BattleSkillModel() { ServerTool::getInstance()->removeMsg(kSkillListAnswer, m_listHandle); }

void BattleSkillModel::inited() { ServerTool::getInstance()->listenMsg(kSkillListAnswer, m_listHandle); }

// Only sends the request. The answer comes later through onSkillListCallBack, so the caller can't
// count on any data when this returns.
void BattleSkillModel::onSkillListCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kSkillListRequest, request);
}

void BattleSkillModel::onSkillListCallBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const SkillListAnswer*>(event->data) : nullptr;
    // An answer for another player id is dropped without touching the buttons.
    if (answer == nullptr || answer->playerid() != me()->getId()) return;
    // A non-zero result is reported and initData isn't run, so the frames hidden by onShow stay
    // hidden.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The cast is needed only because initData takes a plain void pointer; it reads the answer as
    // const and doesn't keep it.
    getController()->initData(const_cast<SkillListAnswer*>(answer));
}

}  // namespace fightNS
