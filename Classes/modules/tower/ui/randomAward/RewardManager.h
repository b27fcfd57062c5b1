#pragma once
#include <vector>

#include "TenContinuousActiveBuyAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/HeldRef.h"

class TEvent;

namespace cocos2d {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace fightNS {

// The reveal of a five-prize draw on the draw result: each prize flies from the middle into
// its place (0.3 s), plays its cell's "coinAni", gets the halo and shine when valuable, and
// the next follows on local 345. A henchman prize posts 348 with its id and waits for 349,
// heard only while the draw result (town screen 71) is registered. After the last prize 346
// carries a pointer to the icon list (valid until the next setData or clear). Holds a reference
// to the parent and its five slot nodes, so a parent gone first costs nothing; clear() takes
// them off. At most five prizes are revealed. One instance, never destroyed; main thread only.
class RewardManager {
public:
    static constexpr int kSlots = 5;

    static RewardManager* getInstance();

    // `answer` is a TenContinuousActiveBuyAnswer; its items are revealed under `parent`.
    void setData(void* answer, cocos2d::Node* parent);
    // Removes the slots from the parent and forgets them, the icons and the parent: the reveal
    // ends.
    void clear();
    void setTimes(int times) { m_times = times; }
    void initData(int index);
    void end(int index);
    void animationComplete(TEvent* event);
    void animationResume(TEvent* event);
    void playNext();
    // Whether the prize is valuable; a henchman pauses the reveal and posts 348.
    bool checkEffect(int itemId);
    void playMinggeAnimation(cocos2d::Sprite* icon);

    const std::vector<cocos2d::Sprite*>& getIcons() const { return m_icons; }
    cocos2d::Node* getSlot(int index) const { return index >= 0 && index < kSlots ? m_slots[index].get() : nullptr; }
    int getIndex() const { return m_index; }
    bool isPaused() const { return m_paused; }

private:
    RewardManager();
    cocos2d::Node* cellOf(int index) const;

    HeldRef<cocos2d::Node> m_slots[kSlots];
    int m_times = 0;
    int m_index = 0;
    HeldRef<cocos2d::Node> m_parent;
    TenContinuousActiveBuyAnswer m_answer;
    std::vector<cocos2d::Sprite*> m_icons;  // inside the held slots
    bool m_paused = false;

    TEventHandle<RewardManager> m_arrived{this, &RewardManager::animationComplete};
    TEventHandle<RewardManager> m_resume{this, &RewardManager::animationResume};
};

}  // namespace fightNS
