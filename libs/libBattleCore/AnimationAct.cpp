/*
 * Turns a parsed act into key frames with everything that plays during them. init first builds one
 * AbstractKeyFrame per usable main-layer image and sorts them; attachAll then wraps the act's
 * other records in reference-counted sets, and addKeyFrameAction files them under the key frames
 * their frame range matches. The key frames must be complete and in order before the first set is
 * attached, because a set is matched once and not moved later.
 */
#include "AnimationAct.h"

#include <algorithm>

#include "AbstractKeyFrame.h"
#include "EntityAction.h"
#include "ImageFrameInfo.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "ToolDataRules.h"
#include "comm/GameDebugger.h"

namespace fightNS {
namespace {

// The attach rule of one key frame for a set covering [s, e].
bool belongsTo(int s, int e, const AbstractKeyFrame& frame, bool first) {
    // b to t is the key frame's range. With `first` the start of the set decides: a key frame of
    // 10 to 14 takes a set of 12 to 20, but not one of 8 to 20, which began earlier.
    const int b = frame.m_fromFrame, t = frame.toFrame();
    if (s >= b && e <= t) return true;
    if (b <= s && s <= t) return true;
    if (first) return false;
    if (s < b && e >= t) return true;
    // Catches a set that began earlier and ends inside the key frame: for 10 to 14, a set of 8 to
    // 12 belongs, while 8 to 10 only touches the start and does not.
    return s < b && b < e && e <= t;
}

// Kind codes of the lists that have none of their own in the rule table; all attach to the
// first key frame.
constexpr int kNoKind = 0;

}  // namespace

bool compareKeyFrame(const AbstractKeyFrame* a, const AbstractKeyFrame* b) { return a->m_fromFrame < b->m_fromFrame; }

AnimationAct::AnimationAct() : m_keyFrames(new cocos2d::__Array()) {}

AnimationAct::~AnimationAct() {
    m_keyFrames->removeAllObjects();
    m_keyFrames->release();
}

AbstractKeyFrame* AnimationAct::getKeyFrame(int index) const {
    if (index < 0) return nullptr;
    return static_cast<AbstractKeyFrame*>(m_keyFrames->getObjectAtIndex(static_cast<size_t>(index)));
}

// The array takes its own reference, so the caller still releases the one it got from new.
// m_totalFrames sums the frame counts and leaves out gaps: key frames starting at 0 and 10 with 5
// frames each give 10, not 15.
void AnimationAct::addAbstractFrame(AbstractKeyFrame* frame) {
    m_keyFrames->addObject(frame);
    m_rectReach.known = false;
    m_totalFrames += frame->m_frameCount;
}

void AnimationAct::addKeyFrameAction(EntityAction* set, bool first) {
    m_rectReach.known = false;
    const int s = set->m_fromFrame, e = set->toFrame();
    for (int i = 0; i < getKeyFrameCount(); ++i) {
        AbstractKeyFrame* frame = getKeyFrame(i);
        if (!belongsTo(s, e, *frame, first)) continue;
        switch (set->m_type) {
        case toolData::kKindImage: {
            // Leaves only the switch: without a cache the image is dropped, but the key frame
            // still counts as the match.
            if (IMapInterFace::loadDataCache == nullptr) break;
            const auto* image = static_cast<const toolData::actionDataSet::actions::FrameImageSetD*>(set->m_data);
            if (ImageFrameInfo* info = IMapInterFace::loadDataCache->getImageFrameInfo(*image))
                frame->m_images.push_back(info);
            break;
        }
        case toolData::kKindHitRect: frame->hitRects->addObject(set); break;
        case toolData::kKindDefendRect: frame->m_defendRects->addObject(set); break;
        default: frame->m_actions->addObject(set); break;
        }
        // init has sorted the key frames, so the first match is the earliest.
        if (first) return;
    }
}

template <class Set, class List>
void AnimationAct::attachAll(const List& list, int kind) {
    const bool first = !toolData::isAttachedToEachOverlap(kind);
    for (const auto& entry : list) {
        if (kind == toolData::kKindImage && entry.layerindex() == m_mainLayer) continue;
        if (entry.framecount() < 0) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "act %d: entry %d of kind %d has %d frames, ignored",
                                  m_actId, entry.idx(), entry.type(), entry.framecount());
            continue;
        }
        const int code = entry.type();
        if (code != kind && (code == toolData::kKindHitRect || code == toolData::kKindDefendRect))
            GameDebugger::sendLog("cocos2d-x debug info", 0,
                                  "act %d: entry %d of kind %d carries the rectangle code %d; it gives no rectangles",
                                  m_actId, entry.idx(), kind, code);
        Set* set = new Set(entry);
        addKeyFrameAction(set, first);
        // Only the lists that took a reference keep the set alive now; one that matched no key
        // frame is destroyed here.
        set->release();
    }
}

bool AnimationAct::init(const toolData::actionDataSet::ActSetD& act) {
    using namespace toolData;
    m_actId = act.idx();
    m_name = act.name();
    m_level = act.level();
    m_lockFrame = act.lockframe();
    m_mainLayer = act.mainlayerindex();
    m_data = &act;

    std::vector<AbstractKeyFrame*> frames;
    for (const auto& image : act.frameimageset()) {
        if (image.layerindex() != m_mainLayer) continue;
        if (image.framecount() < 0) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "act %d: image %d has %d frames, ignored", m_actId,
                                  image.idx(), image.framecount());
            continue;
        }
        auto* frame = new AbstractKeyFrame();
        frame->init(image);
        frames.push_back(frame);
    }
    // Not a failure: the act is still built and init returns true, but without key frames its sets
    // have nothing to attach to.
    if (frames.empty())
        GameDebugger::sendLog("cocos2d-x debug info", 0, "act %d \"%s\" has no image on its main layer %d", m_actId,
                              m_name.c_str(), m_mainLayer);
    // Must come before any attachAll, since `first` means first in array order. Key frames with
    // equal starts end up in unspecified order, as std::sort is not stable.
    std::sort(frames.begin(), frames.end(), compareKeyFrame);
    for (AbstractKeyFrame* frame : frames) {
        addAbstractFrame(frame);
        frame->release();
    }

    // The order of these calls is the order in which sets enter a key frame's m_actions, so an
    // appear effect precedes a sound there.
    attachAll<FrameImageSet>(act.frameimageset(), kKindImage);
    attachAll<AppearEffectSet>(act.appeareffectset(), kKindAppearEffect);
    attachAll<AppearWholeEffectSet>(act.appearwholeeffectset(), kKindAppearWholeEffect);
    attachAll<AppearWholeObjectSet>(act.appearwholeobjectset(), kKindAppearWholeObject);
    attachAll<AppearObjectSet>(act.appearobjectset(), kKindAppearObject);
    attachAll<SoundSet>(act.soundframeset(), kKindSound);
    attachAll<ScriptGotoSet>(act.scriptgotoset(), kKindScriptGoto);
    attachAll<BindEffectSet>(act.bindeffectset(), kKindBindEffect);
    attachAll<ScriptLoopSet>(act.scriptloopset(), kNoKind);
    attachAll<ScriptStopSet>(act.scriptstopset(), kKindScriptStop);
    attachAll<EventSet>(act.eventset(), kKindEvent);
    attachAll<CameraFrameSet>(act.cameraframeset(), kKindCameraFrame);
    attachAll<ObjectMoveSet>(act.objectmoveset(), kKindObjectMove);
    attachAll<ObjectAlphaSet>(act.objectalphaset(), kKindObjectAlpha);
    attachAll<ObjectAngleSet>(act.objectangleset(), kKindObjectAngle);
    attachAll<ObjectSizeSet>(act.objectsizeset(), kKindObjectSize);
    attachAll<BranchActSet>(act.branchactset(), kKindBranchAct);
    attachAll<BranchBodySet>(act.branchbodyset(), kNoKind);
    attachAll<BranchCommandSet>(act.branchcommandset(), kKindBranchCommand);
    attachAll<CancelConditionSet>(act.cancelconditionset(), kKindCancelCondition);
    attachAll<ColorBlendModeSet>(act.colorblendmodeset(), kKindColorBlendMode);
    attachAll<RemainShadowSet>(act.remainshadowset(), kKindRemainShadow);
    attachAll<ScreenShakeEffectSet>(act.screenshakeeffectset(), kKindScreenShake);
    attachAll<ColorFlickerSet>(act.colorflickerset(), kNoKind);
    attachAll<PauseFrameSet>(act.pauseframeset(), kKindPauseFrame);
    attachAll<ParticleFrameSet>(act.particleframeset(), kNoKind);
    attachAll<FrameDefendRectSet>(act.framedefendrectset(), kKindDefendRect);
    attachAll<FrameHitRectSet>(act.framehitrectset(), kKindHitRect);
    // Collects the distinct manageridx values in order of first appearance: 3, 5, 3 gives {3, 5}.
    // Negative counts are skipped as in attachAll, since those records gave no set.
    for (const auto& hit : act.framehitrectset()) {
        if (hit.framecount() < 0) continue;
        if (std::find(m_hitGroups.begin(), m_hitGroups.end(), hit.manageridx()) == m_hitGroups.end())
            m_hitGroups.push_back(hit.manageridx());
    }
    return true;
}

}  // namespace fightNS
