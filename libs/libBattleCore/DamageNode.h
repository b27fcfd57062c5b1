#pragma once
#include <vector>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "engine/Ref.h"

namespace cocos2d {
class Action;
class MoveTo;
class Node;
class Sprite;
class SpriteFrameCache;
}  // namespace cocos2d

namespace fightNS {

class DamageManager;

// A mark's animation, built with the mark and run again at every play with its moves set to
// the play's drawn places: built for every hit, it took a dozen objects from the heap.
struct MarkAnimation {
    // Runs it from its start on the inner node, ending a run still under way.
    void run(cocos2d::Node* inner) const;
    void release();

    cocos2d::Action* sequence = nullptr;  // retained
    cocos2d::MoveTo* jumpTo = nullptr;    // to the drawn place (numbers only)
    cocos2d::MoveTo* riseTo = nullptr;    // the rise while fading
};

// The floating marks of hits: a normal number, a critical number with its label, a miss and a
// perfect combo. Each is a pooled object owning a small node tree; the caller takes one with
// create(), hangs getRootNode() on the struck entity's map layer at the hit point and plays it.
// The mark animates once and gives itself back to its pool; nodes and digit sprites are kept
// and reused by later marks. Main thread only.

class NormalDamage : public PoolItem {
public:
    NormalDamage();
    ~NormalDamage() override;
    NormalDamage(const NormalDamage&) = delete;
    NormalDamage& operator=(const NormalDamage&) = delete;

    // Loads the battle word sheet once and takes a mark from the pool.
    static NormalDamage* create();
    // A value of 0 or less shows no digit; the animation and the return to the pool still run.
    void play(int value);
    // Hides every digit and takes the root off its parent, stopping the animation.
    void reset() override;

    cocos2d::Node* getRootNode() const { return m_rootNode; }
    cocos2d::Node* getInnerNode() const { return m_innerNode; }
    const std::vector<cocos2d::Sprite*>& getDigits() const { return m_digits; }
    // The number last played.
    int getValue() const { return m_value; }

private:
    void setValue(int value);
    void configAnimation();

    cocos2d::Node* m_rootNode;
    cocos2d::Node* m_innerNode;
    DamageManager* m_manager;
    MarkAnimation m_animation;
    std::vector<cocos2d::Sprite*> m_digits;  // units first; grows, never shrinks
    int m_value = 0;
};

class CriticalDamage : public PoolItem {
public:
    static constexpr int kLabelTag = 10;

    CriticalDamage();
    ~CriticalDamage() override;
    CriticalDamage(const CriticalDamage&) = delete;
    CriticalDamage& operator=(const CriticalDamage&) = delete;

    static CriticalDamage* create();
    // The label always shows, 42 points left of the leftmost digit (at -42 with no digit).
    void play(int value);
    void reset() override;

    cocos2d::Node* getRootNode() const { return m_rootNode; }
    cocos2d::Node* getInnerNode() const { return m_innerNode; }
    const std::vector<cocos2d::Sprite*>& getDigits() const { return m_digits; }
    // The number last played.
    int getValue() const { return m_value; }

private:
    void setValue(int value);
    void configAnimation();

    cocos2d::Node* m_rootNode;
    cocos2d::Node* m_innerNode;
    DamageManager* m_manager;
    MarkAnimation m_animation;
    std::vector<cocos2d::Sprite*> m_digits;
    int m_value = 0;
};

class MissNode : public PoolItem {
public:
    MissNode();
    ~MissNode() override;
    MissNode(const MissNode&) = delete;
    MissNode& operator=(const MissNode&) = delete;

    static MissNode* create();
    void play();
    void reset() override;

    cocos2d::Node* getRootNode() const { return m_rootNode; }
    cocos2d::Node* getInnerNode() const { return m_innerNode; }

private:
    void setValue();
    void configAnimation();

    cocos2d::Node* m_rootNode;
    cocos2d::Node* m_innerNode;
    DamageManager* m_manager;
    MarkAnimation m_animation;
    cocos2d::SpriteFrameCache* m_frameCache;
};

class PerfectComboNode : public PoolItem {
public:
    PerfectComboNode();
    ~PerfectComboNode() override;
    PerfectComboNode(const PerfectComboNode&) = delete;
    PerfectComboNode& operator=(const PerfectComboNode&) = delete;

    // Registers the mark's picture as a frame of its own file name, then takes one from the pool.
    static PerfectComboNode* create();
    void play();
    void reset() override;

    cocos2d::Node* getRootNode() const { return m_rootNode; }
    cocos2d::Node* getInnerNode() const { return m_innerNode; }

private:
    void setValue();
    void configAnimation();

    cocos2d::Node* m_rootNode;
    cocos2d::Node* m_innerNode;
    DamageManager* m_manager;
    MarkAnimation m_animation;
    cocos2d::SpriteFrameCache* m_frameCache;
};

// The release object of one mark: the end of the mark's animation calls it to give the mark
// back to its pool. Giving back a mark that is already free does nothing.
class DamageManager : public cocos2d::Ref {
public:
    explicit DamageManager(PoolItem* owner) : m_owner(owner) {}

    void destoryNormalDamageNode();
    void destoryCriticalDamageNode();
    void destoryMissNode();
    void destoryPerfectComboNode();

    // Every mark in use goes back to its pool at once (normal, critical, miss, perfect combo);
    // no end-of-animation call follows.
    static void freeAllDamage();

private:
    PoolItem* m_owner;
};

extern ObjectPool<NormalDamage> static_nomalDamage;
extern ObjectPool<CriticalDamage> static_criticalDamage;
extern ObjectPool<MissNode> static_missNode;
extern ObjectPool<PerfectComboNode> static_perfectComboNode;

}  // namespace fightNS
