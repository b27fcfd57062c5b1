/*
 * Plays the rounds of a sweep one after another as animated cells under a node supplied by the
 * result screen. The caller sets the round count, the answer and the parent, and start builds the
 * first cell. Each kCellPlayed message then leads to playNext, which shifts the earlier cells and
 * builds the next one, until end adds the stamp and posts the collected icons. The object is a
 * singleton, so cells, icons and the current round are shared state that setData must reset before
 * each run.
 */
#include "modules/tower/ui/raidUI/SweepManager.h"

#include <cstdio>
#include <limits>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/FadeActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveActions.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUINode.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/raidUI/SweepNode.h"

namespace fightNS {
namespace {

constexpr const char* kSheet = "ui/allplist/CopySweepWord.plist";
constexpr int kRoundCaption = 201;
constexpr int kMostItems = 5;
// Drawing order inside a cell: the item's background at 99, the icon at 100, the count and the
// critical mark at 102.
constexpr int kIconZ = 100, kMarkZ = 102;

// Fills in a slot number: "reward1_%d" with 3 gives "reward1_3". The result is cut at 31
// characters, which the names used here stay well below.
std::string named(const char* format, int k) {
    char name[32];
    std::snprintf(name, sizeof(name), format, k);
    return name;
}
cocos2d::Node* part(GUINode* cell, const std::string& name) { return cell->getRegisterNodeByName(name); }
void showOnTop(cocos2d::Node* node, int z) {
    if (node == nullptr) return;
    node->setVisible(true);
    node->setLocalZOrder(z);
}

}  // namespace

SweepManager* SweepManager::getInstance() { return SingletonHolder<SweepManager>::Instance(); }

std::optional<int> SweepManager::sweptRounds(const RaidSweepAnswer& answer) {
    // The count arrives unsigned: 2147483647 still passes, while 2147483648 would not fit an int
    // and is logged and answered with no value.
    if (answer.times() <= static_cast<uint32_t>(std::numeric_limits<int>::max())) return static_cast<int>(answer.times());
    GameDebugger::sendLog("cocos2d-x debug info", 0, "81 sweep of raid %u: times %u is no count of rounds", answer.raidid(),
                          answer.times());
    return std::nullopt;
}

SweepManager::SweepManager() {
    // Registered once, when the singleton is built, so messages also arrive between runs;
    // animationComplete has to filter them.
    TMessage::getInstance()->listenMsg(kCellPlayed, m_played);
    // The frame cache is looked up at each use: tests and scene resets replace it.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

void SweepManager::setTimes(int times) { m_times = times; }

// Copies the answer, as the playback reads it long after this call. A null argument keeps the
// previous answer but still rewinds the run and drops its cells and icons.
void SweepManager::setData(void* answer) {
    if (answer != nullptr) m_answer = *static_cast<const RaidSweepAnswer*>(answer);
    m_levelId = static_cast<int>(m_answer.raidid());
    m_current = 0;
    m_rewardIcons.clear();
    for (HeldRef<GUINode>& cell : m_cells) cell = nullptr;
}

// A null parent ends the run. With the round count at 0 as well, a late kCellPlayed finds nothing
// to continue and start builds nothing.
void SweepManager::setParentNode(cocos2d::Node* parent) {
    m_parent.hold(parent);
    if (parent != nullptr) return;
    m_rewardIcons.clear();
    for (HeldRef<GUINode>& cell : m_cells) cell = nullptr;
    m_times = 0;
}

// Builds round 0 without touching m_current, so setData has to have put that back to 0 first.
void SweepManager::start() { initData(0); }

GUINode* SweepManager::getCell(int index) const {
    return index >= 0 && index < kMostCells ? m_cells[index].get() : nullptr;
}

void SweepManager::addNode(GUINode* root, int index) {
    if (index >= 0 && index < kMostCells) m_cells[index].hold(root);
}

void SweepManager::initData(int index) {
    if (index < 0 || index >= m_times || index >= kMostCells || !m_parent) return;
    SweepNode* created = SweepNode::create(m_parent.get());
    if (created == nullptr) return;
    GUINode* cell = created->getRoot();
    addNode(cell, index);
    // A short answer reads as an empty round.
    const RewardData record = index < m_answer.reward_size() ? m_answer.reward(index) : RewardData();
    // The critical flags are a separate list beside the rewards, matched by round index; a round
    // without an entry counts as not critical.
    const uint32_t crit = index < m_answer.crit_size() ? m_answer.crit(index) : 0;
    if (crit >= 1) showOnTop(part(cell, "criticalNum"), kMarkZ);
    setText(part(cell, "fightNum1"), formatTableText(tableText(kRoundCaption).c_str(), std::to_string(index + 1)));
    setText(part(cell, "experience1"), std::to_string(record.exp()));
    setText(part(cell, "gold1"), std::to_string(record.gold()));
    setText(part(cell, "dragon1"), std::to_string(record.dragonsoul()));
    setText(part(cell, "hunt1"), std::to_string(record.lieminggold()));
    // Slots are numbered from 1 but items from 0, so slot 3 shows item(2). The loop stops at the
    // last item or the fifth slot, whichever comes first.
    for (int k = 1; k <= kMostItems && k <= record.item_size(); ++k) {
        const ItemData& item = record.item(k - 1);
        const int id = static_cast<int>(item.itemid());
        const int count = static_cast<int>(item.itemnum());
        if (cocos2d::Node* frame = part(cell, named("frame1_%d", k))) frame->setVisible(true);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(part(cell, named("reward1_%d", k)));
        auto* frameBg = dynamic_cast<cocos2d::Sprite*>(part(cell, named("frameBg1_%d", k)));
        if (icon != nullptr) {
            showOnTop(icon, kIconZ);
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(id)));
            // The tag carries the item id to the result screen, which reads it back when the icon
            // is tapped.
            icon->setTag(id);
            m_rewardIcons.push_back(icon);
        }
        if (frameBg != nullptr) {
            showOnTop(frameBg, kIconZ - 1);
            IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), frameBg, icon, -1);
        }
        // A single item shows no number; 7 of them show "x7".
        if (count >= 2) {
            cocos2d::Node* number = part(cell, named("number1_%d", k));
            if (auto* label = dynamic_cast<cocos2d::Label*>(number)) {
                label->setString("x" + std::to_string(count));
                label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
            }
            showOnTop(number, kMarkZ);
        }
        // Runs as the cell is built, for single items too, so building the same round twice would
        // report its items twice.
        VAzoChannel::instance()->getItem(std::to_string(id), "ITEM", std::to_string(count), "SWEEP",
                                         std::to_string(m_levelId));
    }
    cell->setVisible(true);
    // Nothing here moves on to the next round; that waits for kCellPlayed.
    cell->playAnimation("sweepNode");
}

void SweepManager::animationComplete(TEvent*) {
    if (m_parent && m_current < m_times) playNext();
}

// With 3 rounds, the first message moves cell 0 and builds round 1, the second moves cells 0 and 1
// and builds round 2, and the third brings m_current to 3 and calls end. From then on
// animationComplete ignores further messages, as m_current is no longer below m_times.
void SweepManager::playNext() {
    ++m_current;
    if (m_current >= m_times) return end();
    for (int i = 0; i < m_current && i < kMostCells; ++i)
        if (m_cells[i]) configAnimation(m_cells[i].get());
    initData(m_current);
}

void SweepManager::configAnimation(GUINode* cell) {
    // MoveTo takes an absolute target, so it is worked out from the cell's present height. The
    // spacing is exact only if the previous 0.06 second move has finished.
    cell->runAction(cocos2d::MoveTo::create(0.06f, cocos2d::Vec2(0, cell->getPositionY() + kCellStep)));
}

void SweepManager::end() {
    // Taking the parent from the first cell puts the stamp beside the cells, in the same
    // coordinates.
    cocos2d::Node* parent = m_cells[0] ? m_cells[0]->getParent() : nullptr;
    if (parent == nullptr) return;
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    // The sheet was loaded in the constructor, but the frame cache may have been emptied or
    // replaced since, so it is loaded again when the frame is missing.
    if (frames->getSpriteFrameByName("Finished.png") == nullptr) frames->addSpriteFramesWithFile(kSheet);
    cocos2d::Sprite* stamp = frames->getSpriteFrameByName("Finished.png") != nullptr
                                 ? cocos2d::Sprite::createWithSpriteFrameName("Finished.png")
                                 : nullptr;
    if (stamp == nullptr) {
        cocos2d::log("sweep result: no \"Finished.png\" in %s", kSheet);
    } else {
        // Starts at nothing, overshoots to 2.3 and settles at 1.0; the two steps take 0.02 + 0.08
        // seconds and so end together with the 0.1 second fade.
        stamp->setScale(0);
        stamp->setPosition(cocos2d::Vec2(285, 86));
        parent->addChild(stamp);
        stamp->runAction(cocos2d::Spawn::createWithTwoActions(
            cocos2d::Sequence::createWithTwoActions(cocos2d::ScaleTo::create(0.02f, 2.3f),
                                                    cocos2d::ScaleTo::create(0.08f, 1.0f)),
            cocos2d::FadeIn::create(0.1f)));
    }
    // Posted even without the stamp, so the stage detail's sweep buttons come back.
    TMessage::getInstance()->sendMsg(kPlaybackEnded, &m_rewardIcons);
}

}  // namespace fightNS
