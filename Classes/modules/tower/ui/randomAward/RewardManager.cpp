/*
 * Reveals the prizes of a draw one after another. setData copies the answer and starts the first
 * prize; initData builds its cell and flies it in, end plays the arrival timeline, and the message
 * sent when that timeline finishes brings animationComplete, which decorates the cell and calls
 * playNext. The loop runs on m_index and m_times, and m_paused breaks it while a henchman is
 * presented, until the resume message. Past the last prize, the icon list is posted.
 */
#include "modules/tower/ui/randomAward/RewardManager.h"

#include <algorithm>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/CallFunc.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/RotateActions.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "modules/common/IconManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/randomAward/PrizeEffects.h"
#include "modules/tower/ui/randomAward/RewardNode.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "RewardManager";
constexpr int kMsgArrived = 345, kMsgAllShown = 346, kMsgHenchman = 348, kMsgResume = 349;
constexpr unsigned kDetailScreen = 71;
constexpr int kIconZ = 100;
constexpr float kFlight = 0.3f, kHaloScale = 0.55f;

bool in(int id, int low, int high) { return id >= low && id <= high; }

}  // namespace

RewardManager* RewardManager::getInstance() {
    static RewardManager* instance = new RewardManager();
    return instance;
}

RewardManager::RewardManager() {
    // The shine frames are taken at each use: the frame cache may be purged meanwhile.
    TMessage::getInstance()->listenMsg(kMsgArrived, m_arrived);
    TMessage::getInstance()->listenMsg(kMsgResume, m_resume);
}

void RewardManager::setData(void* answer, cocos2d::Node* parent) {
    // The answer is copied because the reveal reads its items over many frames, long after the
    // caller's message may be gone.
    if (answer != nullptr) m_answer = *static_cast<const TenContinuousActiveBuyAnswer*>(answer);
    else m_answer.Clear();
    // clear also drops the parent and the count, so the new ones must be set after it.
    clear();
    m_parent.hold(parent);
    m_icons.clear();
    m_paused = false;
    const int items = m_answer.items_size();
    if (items > kSlots)
        GameDebugger::sendLog(kTag, 0, "a draw of %d prizes: the first %d are revealed", items, kSlots);
    // Seven items give 5 and three give 3, which keeps every index that passes initData's check
    // inside m_slots.
    m_times = std::min(items, kSlots);
    m_index = 0;
    initData(0);
}

void RewardManager::clear() {
    for (HeldRef<cocos2d::Node>& slot : m_slots) {
        // Removal with cleanup stops a flight still running, so its callback does not fire for a
        // reveal that has ended.
        if (slot) slot->removeFromParentAndCleanup(true);
        slot = nullptr;
    }
    m_icons.clear();
    m_parent = nullptr;
    m_times = 0;
}

cocos2d::Node* RewardManager::cellOf(int index) const {
    cocos2d::Node* slot = getSlot(index);
    return slot != nullptr ? slot->getChildByTag(RewardNode::kViewTag) : nullptr;
}

void RewardManager::initData(int index) {
    // m_times can be changed through setTimes, so the index is checked against the answer's own
    // item count as well.
    if (index < 0 || index >= m_times || index >= m_answer.items_size() || !m_parent) return;
    HeldRef<cocos2d::Node>& slot = m_slots[index];
    if (!slot) {
        slot.adopt(new cocos2d::Node());
        m_parent->addChild(slot.get());
    }
    slot->setScale(0.0f);
    // Cells start above their row, closer together than they land: indices 0, 2 and 4 start at x
    // -124, 0 and 124, and fly to -268, 0 and 268.
    slot->setPosition(cocos2d::Vec2(62.0f * index - 124.0f, 200.0f));
    // The cell's view takes ownership of this holder in the constructor, so it must not be deleted
    // here.
    auto* cell = new RewardNode(slot.get());
    const int id = static_cast<int>(m_answer.items(index).id());
    const int count = static_cast<int>(m_answer.items(index).count());
    GameDebugger::sendLog(kTag, 0, "loaded image iconId:%d", id);
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(cell->node("icon1"))) {
        icon->setLocalZOrder(kIconZ);
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(id)));
        icon->setTag(id);
        icon->setVisible(true);
        // These are plain pointers, kept alive by the held slots; that is why clear empties the
        // list together with the slots.
        m_icons.push_back(icon);
        if (in(id, 8000, 9999)) playMinggeAnimation(icon);
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(cell->node("frame1"))) {
            frame->setVisible(true);
            // The frame sits just under the icon and the count just above it: 99, 100 and 101.
            frame->setLocalZOrder(kIconZ - 1);
            IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), frame, icon, -1);
        }
    }
    if (auto* num = dynamic_cast<cocos2d::Label*>(cell->node("itemNum"))) {
        num->setString("x" + std::to_string(count));
        num->setLocalZOrder(kIconZ + 1);
        num->setVisible(true);
        num->enableOutline(cocos2d::Color4B::BLACK, 1);
    }
    cell->getView()->setVisible(true);
    // The three movements run together, and end follows only when all are done. Capturing this is
    // sound because the single instance is never destroyed.
    slot->runAction(cocos2d::Sequence::create(
        cocos2d::Spawn::create(cocos2d::MoveTo::create(kFlight, cocos2d::Vec2(134.0f * index - 268.0f, 0.0f)),
                               cocos2d::ScaleTo::create(kFlight, 1.0f), cocos2d::RotateBy::create(kFlight, 360.0f),
                               nullptr),
        cocos2d::CallFunc::create([this, index] { end(index); }), nullptr));
    VAzoChannel::instance()->getItem(std::to_string(id), "ITEM", std::to_string(count), "XUNBAO", "0");
}

void RewardManager::end(int index) {
    if (auto* cell = dynamic_cast<GUINode*>(cellOf(index))) cell->playAnimation("coinAni");
}

void RewardManager::animationComplete(TEvent*) {
    // After the last prize m_index equals m_times, so a late arrival message from another cell of
    // the same kind does nothing.
    if (m_index < 0 || m_index >= m_times) return;
    cocos2d::Node* cell = cellOf(m_index);
    auto* view = dynamic_cast<GUINode*>(cell);
    if (view == nullptr) return;
    auto* effect = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName("effect"));
    if (effect != nullptr) effect->setVisible(false);
    if (checkEffect(static_cast<int>(m_answer.items(m_index).id()))) {
        if (effect != nullptr) {
            // The halo reuses the frame of the hidden "effect" sprite and goes in at z -1, behind
            // the cell's contents.
            cocos2d::Sprite* halo = cocos2d::Sprite::createWithSpriteFrame(effect->getSpriteFrame());
            if (halo != nullptr) {
                halo->setPosition(effect->getPosition());
                halo->setAnchorPoint(effect->getAnchorPoint());
                halo->setScale(kHaloScale);
                view->addChild(halo, -1);
                turnForever(halo);
            }
        }
        addShine(view, cocos2d::Vec2::ZERO, shineFrames());
    }
    // checkEffect may just have set the pause; playNext then returns at once and the index stays
    // on the henchman until the resume.
    playNext();
}

void RewardManager::playNext() {
    if (m_paused) return;
    ++m_index;
    if (m_index < m_times) {
        initData(m_index);
        return;
    }
    TMessage::getInstance()->sendMsg(kMsgAllShown, &m_icons);
}

// The henchman range is tested first because it alone pauses. Ids 57000 to 57999 are valuable
// whatever their grade, while the other listed ranges need a grade above 1: id 8500 of grade 1
// gets no shine.
bool RewardManager::checkEffect(int id) {
    m_paused = false;
    if (in(id, 101000, 101999)) {
        m_paused = true;
        int henchman = id;
        // The message carries the address of a local, so a listener must copy the id and not keep
        // the pointer.
        TMessage::getInstance()->sendMsg(kMsgHenchman, &henchman);
        return true;
    }
    if (in(id, 57000, 57999)) return true;
    if (in(id, 70000, 89999) || in(id, 91000, 91999) || in(id, 10000, 56999) || in(id, 8000, 9999) ||
        in(id, 92000, 98999))
        return prizeGradeById(id) > 1;
    return false;
}

void RewardManager::playMinggeAnimation(cocos2d::Sprite* icon) { playStoneAnimation(icon); }

void RewardManager::animationResume(TEvent*) {
    if (TowerMediatorManager::getInstance()->getMediator(kDetailScreen, false) == nullptr) return;
    m_paused = false;
    playNext();
}

}  // namespace fightNS
