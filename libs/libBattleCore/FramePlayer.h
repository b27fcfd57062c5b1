#pragma once
#include <functional>
#include <map>
#include <string>

#include "ChunkAllocator.h"
#include "engine/Array.h"
#include "engine/Ref.h"

namespace fightNS {

class AbstractKeyFrame;
class ActHitData;
class AnimationAct;
class BindAvatar;
class Entity;
class EntityController;

enum FramePlayerLinkType { LINK_TYPE_NONE = 0, LINK_TYPE_FRAME = 1, LINK_TYPE_KEYFRAME = 2 };

// The play head of one entity's act: frames counted from 1, the current key frame and whether
// it was just entered, the passes through the act, linked children and the per-act hit records.
class FramePlayer : public cocos2d::Ref, public ChunkedNew<FramePlayer> {
public:
    explicit FramePlayer(EntityController* owner);
    ~FramePlayer() override;
    FramePlayer(const FramePlayer&) = delete;
    FramePlayer& operator=(const FramePlayer&) = delete;

    void playTarget(AnimationAct* act);
    void setCurFrame(int frame);
    void runFrame();
    void syncRunFrameCount(int frames);
    void nextKeyFrame();
    void linkKeepFrame();
    void loopCountIncreate();
    void resetActData();
    AbstractKeyFrame* getCurAbstractFrame() const;
    AnimationAct* getAnimationData() const { return m_act; }
    bool isLastKeyFrame() const;
    void pause() { m_paused = true; }
    void reStart() { m_paused = false; }
    void addFramePlayer(FramePlayer* child, int linkType);
    void removeFramePlayer(FramePlayer* child);
    void freeEntity();
    // Hits of that group of the current act on the target; 0 for a group the act lacks.
    int getHitTimes(int groupId, Entity* target) const;
    // Records a hit and returns the act's landed hits; a group the act lacks records nothing.
    int increaseEntityHitTime(int groupId, Entity* target);
    void setWiatFrame(int steps);
    void debugFrame();
    void reset();

    // What a step reads of every player sits together, ahead of the rest: a large battle walks
    // them all each step and reads fewer cache lines so.
    AnimationAct* m_act = nullptr;
    cocos2d::__Array* m_children;
    EntityController* m_owner;
    FramePlayer* m_parent = nullptr;
    int m_curFrame = 1;
    int m_curKeyFrame = 0;
    float m_playRate = 1.0f;
    float m_remainder = 0;
    int m_linkType = LINK_TYPE_NONE;
    bool m_linked = false;
    bool m_keyFrameEntered = true;
    bool m_paused = false;
    bool m_restartPending = false;
    int m_loopCount = 0;
    int m_actId = 0;
    int m_landedHits = 0;
    int m_absorbedHits = 0;
    int m_playType = 0;
    std::string m_actName;
    BindAvatar* m_avatar;
    // Every act played fills it again: its nodes come from chunks shared by all players.
    struct HitRecordTag {};
    std::map<int, ActHitData*, std::less<int>, SharedChunkAllocator<std::pair<const int, ActHitData*>, HitRecordTag>>
        m_hitRecords;

private:
    Entity* ownerEntity() const;
    // The owner's rectangles follow its key frame and act.
    void keyFrameMayChange() const;
};

}  // namespace fightNS
