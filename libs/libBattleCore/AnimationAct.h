#pragma once
#include <string>
#include <vector>

#include "ActSetD.pb.h"
#include "engine/Array.h"
#include "engine/Ref.h"

namespace fightNS {

class AbstractKeyFrame;
class EntityAction;

// One act of a role as the act player needs it: the main layer's key frames sorted by start
// frame, each holding the images, rectangles and instructions live during it.
class AnimationAct : public cocos2d::Ref {
public:
    AnimationAct();
    ~AnimationAct() override;
    AnimationAct(const AnimationAct&) = delete;
    AnimationAct& operator=(const AnimationAct&) = delete;

    // Builds the index. The act keeps `act`, which must outlive it.
    bool init(const toolData::actionDataSet::ActSetD& act);
    void addAbstractFrame(AbstractKeyFrame* frame);
    // With `first` the set goes to the first key frame it belongs to; otherwise to each one.
    void addKeyFrameAction(EntityAction* set, bool first);

    AbstractKeyFrame* getKeyFrame(int index) const;
    int getKeyFrameCount() const { return static_cast<int>(m_keyFrames->count()); }

    int m_actId = 0;
    std::string m_name;
    int m_level = 0;
    bool m_lockFrame = false;
    int m_totalFrames = 0;
    const toolData::actionDataSet::ActSetD* m_data = nullptr;
    cocos2d::__Array* m_keyFrames;
    int m_mainLayer = 0;
    std::vector<int> m_hitGroups;
    // How far any hit or defend rectangle of the act's key frames reaches from the body's
    // origin along either axis, and whether there are any: worked out by the hit pass when
    // first asked, forgotten when a key frame or a set is added.
    struct RectReach {
        bool known = false;
        bool hits = false, defends = false;
        double extent = 0;
    };
    mutable RectReach m_rectReach;

private:
    template <class Set, class List>
    void attachAll(const List& list, int kind);
};

// Orders key frames by start frame.
bool compareKeyFrame(const AbstractKeyFrame* a, const AbstractKeyFrame* b);

}  // namespace fightNS
