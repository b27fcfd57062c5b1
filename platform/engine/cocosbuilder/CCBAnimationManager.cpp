/*
 * Plays keyframe timelines on a node tree, each as one action on the root node. addNodeTracks
 * stores the tracks and the values the nodes had before; starting a timeline copies its tracks
 * into a SequenceAction, with positions and scales already converted. The action works out each
 * track's value at every step and writes it through applyValue. Its last step calls
 * sequenceCompleted, which may start a chained timeline before it tells the delegate.
 */
#include "engine/cocosbuilder/CCBAnimationManager.h"

#include <cmath>
#include <set>

#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/cocosbuilder/CCBAnimationManagerDelegate.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {
namespace {

using cocos2d::Node;

// Bends linear progress p (0 to 1) by the keyframe's easing code: 2 starts slowly, 3 ends slowly,
// 4 does both, and a code without a case stays linear. At p = 0.5 codes 2, 3 and 4 give 0.125,
// 0.875 and 0.5.
float ease(int easing, float p) {
    switch (easing) {
        case 0: return 0;  // instant: holds the earlier keyframe until the next one
        case 2: return p * p * p;
        case 3: {
            const float q = 1 - p;
            return 1 - q * q * q;
        }
        case 4: {
            if (p < 0.5f) return 4 * p * p * p;
            const float q = -2 * p + 2;
            return 1 - q * q * q / 2;
        }
        default: return p;
    }
}

float lerp(float a, float b, float p) {
    return a + (b - a) * p;
}

// Type, name and kind of the result come from b, so both values must be in the same unit;
// absoluteTrack and captureValue see to that for positions and scales. Whole-number channels are
// rounded: from 0 to 255 at p = 0.5 gives 128.
CCBProperty blend(const CCBProperty& a, const CCBProperty& b, float p) {
    if (p <= 0) return a;
    if (p >= 1) return b;
    CCBProperty out = b;
    switch (b.type) {
        case PropertyType::Check:
        case PropertyType::SpriteFrame: return a;  // no in-between
        case PropertyType::Byte: out.i[0] = static_cast<int>(std::lround(lerp(a.i[0], b.i[0], p))); break;
        case PropertyType::Color3:
            for (int c = 0; c < 3; ++c) out.i[c] = static_cast<int>(std::lround(lerp(a.i[c], b.i[c], p)));
            break;
        default:
            out.f[0] = lerp(a.f[0], b.f[0], p);
            out.f[1] = lerp(a.f[1], b.f[1], p);
            break;
    }
    return out;
}

// The value of a track at `time` seconds into its timeline.
CCBProperty valueAt(const CCBTrack& track, float time) {
    // Needs at least one keyframe, in order of time. Before the first and after the last the end
    // value holds. With keyframes at 1 s and 3 s, time 1.5 gives p = 0.25 before easing.
    const auto& kfs = track.keyframes;
    if (time <= kfs.front().time) return kfs.front().value;
    for (size_t k = 0; k + 1 < kfs.size(); ++k) {
        const CCBKeyframe& a = kfs[k];
        const CCBKeyframe& b = kfs[k + 1];
        // Strictly less, so at the exact time of a later keyframe its own value is used.
        if (time < b.time) {
            const float span = b.time - a.time;
            const float p = span > 0 ? (time - a.time) / span : 1;
            return blend(a.value, b.value, ease(a.easing, p));
        }
    }
    return kfs.back().value;
}

// A timeline of one layout: every track of every animated node, played against the root's clock.
class SequenceAction : public cocos2d::ActionInterval {
public:
    // One track on one node. `start` is the value the node had when the timeline was launched,
    // from which the tween sets out.
    struct Entry {
        Node* node;  // retained while the action lives
        cocos2d::Size parentSize;
        CCBTrack track;
        CCBProperty start;
    };

    // The tween time comes before the timeline proper: a 2 s timeline with a 0.5 s tween runs 2.5
    // s, and at 1.5 s it shows its own second 1. The manager and the nodes are retained here and
    // released in the destructor, so the plain pointers hold for as long as the action does.
    static SequenceAction* create(CCBAnimationManager* manager, int sequenceId, float duration, float tween,
                                  std::vector<Entry> entries) {
        auto* action = new SequenceAction();
        action->initWithDuration(duration + tween);
        action->manager_ = manager;
        manager->retain();
        action->sequenceId_ = sequenceId;
        action->tween_ = tween;
        action->entries_ = std::move(entries);
        for (Entry& e : action->entries_) e.node->retain();
        action->setTag(CCBAnimationManager::kSequenceActionTag);
        action->autorelease();
        return action;
    }

    ~SequenceAction() override {
        for (Entry& e : entries_) e.node->release();
        manager_->release();
    }

    // Writes the values for time 0 at once, so the nodes do not show their old state until the
    // first update.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        apply(0);
    }

    void update(float t) override {
        apply(t * getDuration());
        // The end is reported once, however often update arrives with t at 1. The flag is set
        // before the call because the call may start another timeline, which stops actions
        // carrying this one's tag.
        if (t >= 1 && !completed_) {
            completed_ = true;
            manager_->sequenceCompleted(sequenceId_);
        }
    }

private:
    void apply(float time) {
        for (Entry& e : entries_) {
            if (e.track.keyframes.empty()) continue;
            CCBProperty v;
            // With no tween this branch is not taken, so there is no division by zero. The glide
            // is linear whatever the keyframe's easing, and a property without in-between values
            // keeps its start value until the glide is over.
            if (time < tween_)
                v = blend(e.start, e.track.keyframes.front().value, time / tween_);
            else
                v = valueAt(e.track, time - tween_);
            CCBAnimationManager::applyValue(e.node, v, e.parentSize);
        }
    }

    CCBAnimationManager* manager_ = nullptr;
    int sequenceId_ = 0;
    float tween_ = 0;
    bool completed_ = false;
    std::vector<Entry> entries_;
};

// Positions and scales measured in plain points, so that keyframes of different kinds blend.
CCBTrack absoluteTrack(CCBTrack track, const cocos2d::Size& parentSize) {
    // The parent's size is read once, when the timeline starts; a later resize does not move the
    // keyframes. The kind is set to 0 because applyValue resolves the value again and must not
    // convert it a second time.
    for (CCBKeyframe& kf : track.keyframes) {
        CCBProperty& v = kf.value;
        if (v.name == "position") {
            const cocos2d::Vec2 p = resolvePosition(v, parentSize);
            v.type = PropertyType::Position;
            v.f[0] = p.x;
            v.f[1] = p.y;
            v.kind = 0;
        } else if (v.name == "scale") {
            v.f[0] = resolveScale(v.f[0], v.kind);
            v.f[1] = resolveScale(v.f[1], v.kind);
            v.kind = 0;
        }
    }
    return track;
}

void collect(Node* node, std::set<Node*>& out) {
    out.insert(node);
    for (Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

// May be called several times for one node; tracks for the same sequence are appended. The base
// value is taken only when a property name is first seen, so call this while the node still has
// its layout values, before any timeline has changed them. A track without keyframes is dropped
// and does not count as animating its property.
void CCBAnimationManager::addNodeTracks(Node* node, int sequenceId, const std::vector<CCBTrack>& tracks) {
    NodeTracks* entry = nullptr;
    for (auto& n : nodes_)
        if (n.node == node) entry = &n;
    if (entry == nullptr) {
        nodes_.push_back(NodeTracks{node, {}, {}});
        entry = &nodes_.back();
    }
    auto& list = entry->bySequence[sequenceId];
    for (const CCBTrack& track : tracks) {
        if (track.keyframes.empty()) continue;
        if (entry->baseValues.count(track.name) == 0)
            entry->baseValues.emplace(track.name, captureValue(node, track.name, track.type));
        list.push_back(track);
    }
}

// The pointer leads into sequences_, so it must not be kept across addSequence.
const CCBSequence* CCBAnimationManager::findSequence(int id) const {
    for (const auto& s : sequences_)
        if (s.getSequenceId() == id) return &s;
    return nullptr;
}

int CCBAnimationManager::getSequenceId(const char* name) const {
    if (name == nullptr) return -1;
    // When two timelines share a name, the one added first is found.
    for (const auto& s : sequences_)
        if (std::string(s.getName()) == name) return s.getSequenceId();
    return -1;
}

float CCBAnimationManager::getSequenceDuration(const char* name) const {
    const CCBSequence* s = findSequence(getSequenceId(name));
    return s != nullptr ? s->getDuration() : 0;
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration) {
    const int id = getSequenceId(name);
    if (id < 0) {
        cocos2d::log("CCBAnimationManager: no timeline named \"%s\"", name != nullptr ? name : "");
        return;
    }
    runAnimationsForSequenceIdTweenDuration(id, tweenDuration);
}

// The root is measured against the size set for it even when it has a parent, and so is a node
// without a parent.
cocos2d::Size CCBAnimationManager::containerSizeOf(Node* node) const {
    if (node != rootNode_ && node->getParent() != nullptr) return node->getParent()->getContentSize();
    return rootContainerSize_;
}

// An unknown id returns before anything is stopped, so the current timeline plays on. Otherwise
// the old action is stopped first, then the start values are captured from the nodes as they
// stand, and only then does the new action run; this lets a tween begin from the pose in which the
// old timeline was interrupted.
void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
    const CCBSequence* sequence = findSequence(sequenceId);
    if (sequence == nullptr || rootNode_ == nullptr) {
        cocos2d::log("CCBAnimationManager: no timeline with id %d", sequenceId);
        return;
    }
    rootNode_->stopActionByTag(kSequenceActionTag);
    // Written as a negated test so that NaN becomes 0 as well as negative times.
    if (!(tweenDuration > 0)) tweenDuration = 0;

    // Nodes that have left the layout since it was read are not touched.
    std::set<Node*> live;
    // nodes_ holds pointers that are not retained, so a node is looked up by address and used only
    // when found in the tree.
    collect(rootNode_, live);
    std::vector<SequenceAction::Entry> entries;
    for (auto& n : nodes_) {
        if (live.count(n.node) == 0) continue;
        const cocos2d::Size parentSize = containerSizeOf(n.node);
        auto it = n.bySequence.find(sequenceId);
        std::set<std::string> animated;
        if (it != n.bySequence.end()) {
            for (const CCBTrack& track : it->second) {
                animated.insert(track.name);
                entries.push_back(SequenceAction::Entry{n.node, parentSize, absoluteTrack(track, parentSize),
                                                        captureValue(n.node, track.name, track.type)});
            }
        }
        // If one timeline fades opacity and the next moves only the position, starting the second
        // puts opacity back at once, without a glide even when there is a tween.
        for (const auto& base : n.baseValues)
            if (animated.count(base.first) == 0) applyValue(n.node, base.second, parentSize);
    }
    runningSequenceName_ = sequence->getName();
    rootNode_->runAction(
        SequenceAction::create(this, sequenceId, sequence->getDuration(), tweenDuration, std::move(entries)));
}

// The running name is cleared before the chained timeline starts, since that start sets it anew.
// The delegate therefore hears the finished name while getRunningSequenceName already gives the
// chained one, and a timeline it starts itself replaces the chained one. A timeline chained to its
// own id loops, with one report each round.
void CCBAnimationManager::sequenceCompleted(int sequenceId) {
    const CCBSequence* sequence = findSequence(sequenceId);
    if (sequence == nullptr) return;
    retain();  // the delegate may let go of this manager
    const std::string name = sequence->getName();
    const int chained = sequence->getChainedSequenceId();
    lastCompletedSequenceName_ = name;
    runningSequenceName_.clear();
    if (chained >= 0 && findSequence(chained) != nullptr) runAnimationsForSequenceIdTweenDuration(chained, 0);
    if (delegate_ != nullptr) delegate_->completedAnimationSequenceNamed(name.c_str());
    release();
}

// The property's name, not its type, picks the setter. Names not handled here go to
// applyExtraTrackValue, the counterpart of captureExtraTrackValue.
void CCBAnimationManager::applyValue(Node* node, const CCBProperty& v, const cocos2d::Size& parentSize) {
    const std::string& name = v.name;
    if (name == "position") {
        node->setPosition(resolvePosition(v, parentSize));
    } else if (name == "scale") {
        node->setScaleX(resolveScale(v.f[0], v.kind));
        node->setScaleY(resolveScale(v.f[1], v.kind));
    } else if (name == "rotation") {
        node->setRotation(v.f[0]);
    } else if (name == "opacity") {
        node->setOpacity(static_cast<cocos2d::GLubyte>(v.i[0]));
    } else if (name == "color") {
        node->setColor(cocos2d::Color3B(static_cast<cocos2d::GLubyte>(v.i[0]), static_cast<cocos2d::GLubyte>(v.i[1]),
                                        static_cast<cocos2d::GLubyte>(v.i[2])));
    } else if (name == "visible") {
        node->setVisible(v.i[0] != 0);
    } else {
        applyExtraTrackValue(node, v);
    }
}

// The reverse of applyValue. Positions and scales come back with kind 0, the same form
// absoluteTrack gives the keyframes, so the two can be blended.
CCBProperty CCBAnimationManager::captureValue(Node* node, const std::string& name, PropertyType type) {
    CCBProperty v;
    v.type = type;
    v.name = name;
    if (name == "position") {
        // Captured as an absolute position so that a glide starts where the node is.
        v.type = PropertyType::Position;
        v.f[0] = node->getPositionX();
        v.f[1] = node->getPositionY();
        v.kind = 0;
    } else if (name == "scale") {
        v.f[0] = node->getScaleX();
        v.f[1] = node->getScaleY();
        v.kind = 0;
    } else if (name == "rotation") {
        v.f[0] = node->getRotation();
    } else if (name == "opacity") {
        v.i[0] = node->getOpacity();
    } else if (name == "color") {
        v.i[0] = node->getColor().r;
        v.i[1] = node->getColor().g;
        v.i[2] = node->getColor().b;
    } else if (name == "visible") {
        v.i[0] = node->isVisible() ? 1 : 0;
    } else {
        captureExtraTrackValue(node, v);
    }
    return v;
}

}  // namespace cocosbuilder
