#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "RaidSweepAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/HeldRef.h"

template <class T>
class SingletonHolder;

class GUINode;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Plays a sweep answer back as result cells, one per round: each new cell lands at the bottom of
// the parent node and pushes the earlier ones up by kCellStep, and a finished stamp follows the
// last one, after which local 315 carries the reward icons built (in build order). At most
// kMostCells rounds; a round index at or past the times set builds nothing. The parent and the
// cells are held until setData or a null parent: the result screen sets a null parent when it
// goes, so a timeline that ends afterwards builds nothing more. Main thread only.
class SweepManager {
public:
    static constexpr int kMostCells = 10;
    static constexpr float kCellStep = 250;
    static constexpr int kStartPlayback = 313, kCellPlayed = 314, kPlaybackEnded = 315;

    static SweepManager* getInstance();
    // The rounds a sweep answer (81) says were swept, or none, with a line, when its `times` is
    // past the signed range: read as an int it would turn negative.
    static std::optional<int> sweptRounds(const RaidSweepAnswer& answer);

    void setTimes(int times);
    // Copies a RaidSweepAnswer, starts from round 0 and forgets the icons of the last playback.
    void setData(void* answer);
    // Null drops the parent, the cells and the icons.
    void setParentNode(cocos2d::Node* parent);
    void start();
    void initData(int index);
    void addNode(GUINode* root, int index);
    void playNext();
    void configAnimation(GUINode* cell);
    // The stamp and 315; without the stamp's frame nothing is posted.
    void end();
    void animationComplete(TEvent* event);

    int getTimes() const { return m_times; }
    int getCurrent() const { return m_current; }
    GUINode* getCell(int index) const;
    cocos2d::Node* getParentNode() const { return m_parent.get(); }
    const std::vector<cocos2d::Sprite*>& getRewardIcons() const { return m_rewardIcons; }

private:
    friend class SingletonHolder<SweepManager>;
    SweepManager();

    HeldRef<GUINode> m_cells[kMostCells];
    int m_times = 0;
    int m_current = 0;
    int m_levelId = 0;  // reported with each item gain: the swept stage
    HeldRef<cocos2d::Node> m_parent;
    RaidSweepAnswer m_answer;
    std::vector<cocos2d::Sprite*> m_rewardIcons;  // sprites of the held cells
    TEventHandle<SweepManager> m_played{this, &SweepManager::animationComplete};
};

}  // namespace fightNS
