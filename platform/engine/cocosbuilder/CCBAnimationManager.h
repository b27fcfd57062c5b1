#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/cocosbuilder/CCBDocument.h"
#include "engine/cocosbuilder/CCBSequence.h"

namespace cocos2d {
class Node;
}

namespace cocosbuilder {

class CCBAnimationManagerDelegate;

// Plays the named timelines of one read layout. A timeline runs as one action on the root node,
// so it advances only while the root is in the running scene and stops with the root's actions.
// Starting a timeline stops the one that runs, puts every animated property that the new one
// does not animate back to the value the layout gave it, and sets the first keyframe of each
// track at once (or glides there over the tween time). At its end the chained timeline, if any,
// is started and then the delegate is told. Main thread only.
class CCBAnimationManager : public cocos2d::Ref {
public:
    static constexpr int kSequenceActionTag = 0x0CCB1;

    CCBAnimationManager() = default;
    ~CCBAnimationManager() override = default;

    // --- filled by the reader ---
    void setRootNode(cocos2d::Node* root) { rootNode_ = root; }
    cocos2d::Node* getRootNode() const { return rootNode_; }
    // The size the root's positions are measured against.
    void setRootContainerSize(const cocos2d::Size& size) { rootContainerSize_ = size; }
    const cocos2d::Size& getRootContainerSize() const { return rootContainerSize_; }
    void addSequence(const CCBSequence& sequence) { sequences_.push_back(sequence); }
    void setAutoPlaySequenceId(int id) { autoPlaySequenceId_ = id; }
    // Tracks of `node` in a sequence; the node's current values become its base values.
    void addNodeTracks(cocos2d::Node* node, int sequenceId, const std::vector<CCBTrack>& tracks);

    // --- used by the game ---
    const std::vector<CCBSequence>& getSequences() const { return sequences_; }
    int getAutoPlaySequenceId() const { return autoPlaySequenceId_; }
    // -1 for an unknown name.
    int getSequenceId(const char* name) const;
    // 0 for an unknown name.
    float getSequenceDuration(const char* name) const;
    // An unknown name is logged and ignored.
    void runAnimationsForSequenceNamed(const char* name);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // Empty while nothing runs.
    const char* getRunningSequenceName() const { return runningSequenceName_.c_str(); }
    const char* getLastCompletedSequenceName() const { return lastCompletedSequenceName_.c_str(); }

    // Not retained.
    void setDelegate(CCBAnimationManagerDelegate* delegate) { delegate_ = delegate; }
    CCBAnimationManagerDelegate* getDelegate() const { return delegate_; }

    // Called by the timeline's action at its end.
    void sequenceCompleted(int sequenceId);

    // Sets one animated property of a node; `parentSize` measures positions.
    static void applyValue(cocos2d::Node* node, const CCBProperty& value, const cocos2d::Size& parentSize);
    // Reads the property of `name` back into a keyframe value of `type`.
    static CCBProperty captureValue(cocos2d::Node* node, const std::string& name, PropertyType type);

private:
    const CCBSequence* findSequence(int id) const;
    cocos2d::Size containerSizeOf(cocos2d::Node* node) const;

    struct NodeTracks {
        cocos2d::Node* node;
        std::map<int, std::vector<CCBTrack>> bySequence;
        std::map<std::string, CCBProperty> baseValues;
    };

    cocos2d::Node* rootNode_ = nullptr;
    cocos2d::Size rootContainerSize_;
    std::vector<CCBSequence> sequences_;
    std::vector<NodeTracks> nodes_;
    int autoPlaySequenceId_ = -1;
    std::string runningSequenceName_;
    std::string lastCompletedSequenceName_;
    CCBAnimationManagerDelegate* delegate_ = nullptr;
};

}  // namespace cocosbuilder
