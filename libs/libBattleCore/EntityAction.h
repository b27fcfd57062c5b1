/*
 * Wraps each timed entry of an act in a small counted object: the five fields its message shares
 * with the others are copied into a common head, and the message itself is reached by pointer.
 * init() fills both through copyHead(), and getData() gives the message back under its own type.
 * Code holding a plain EntityAction can time an entry from the head alone and needs the concrete
 * class only for the rest.
 */
#pragma once
#include <google/protobuf/message_lite.h>

#include "AppearEffectSetD.pb.h"
#include "AppearObjectSetD.pb.h"
#include "AppearWholeEffectSetD.pb.h"
#include "AppearWholeObjectSetD.pb.h"
#include "BindEffectSetD.pb.h"
#include "BranchActSetD.pb.h"
#include "BranchBodySetD.pb.h"
#include "BranchCommandSetD.pb.h"
#include "CameraFrameSetD.pb.h"
#include "CancelConditionSetD.pb.h"
#include "ColorBlendModeSetD.pb.h"
#include "ColorFlickerSetD.pb.h"
#include "EventSetD.pb.h"
#include "FrameDefendRectSetD.pb.h"
#include "FrameHitRectSetD.pb.h"
#include "FrameImageSetD.pb.h"
#include "ObjectAlphaSetD.pb.h"
#include "ObjectAngleSetD.pb.h"
#include "ObjectMoveSetD.pb.h"
#include "ObjectSizeSetD.pb.h"
#include "ParticleFrameSetD.pb.h"
#include "PauseFrameSetD.pb.h"
#include "RemainShadowSetD.pb.h"
#include "ScreenShakeEffectSetD.pb.h"
#include "ScriptGotoSetD.pb.h"
#include "ScriptLoopSetD.pb.h"
#include "ScriptStopSetD.pb.h"
#include "SoundSetD.pb.h"
#include "engine/Ref.h"

namespace fightNS {

// The common head of one timed entry of an act: it covers frames from .. from + count - 1. The
// message stays inside the act data, which outlives every set made from it.
class EntityAction : public cocos2d::Ref {
public:
    // The last covered frame, inclusive: from 5 with count 3 gives 7. A count of 0 gives from - 1,
    // so the entry covers no frame.
    int toFrame() const { return m_fromFrame + m_frameCount - 1; }

    int m_idx = 0;
    int m_fromFrame = 0;
    int m_frameCount = 0;
    int m_type = 0;
    int m_layerIndex = 0;
    // Borrowed, never freed here; null until init() has run.
    const google::protobuf::MessageLite* m_data = nullptr;

protected:
    // A template because MessageLite has none of these accessors; a message lacking one of the
    // five fails to compile.
    template <class D>
    void copyHead(const D& d) {
        m_idx = d.idx();
        m_fromFrame = d.fromframe();
        m_frameCount = d.framecount();
        m_type = d.type();
        m_layerIndex = d.layerindex();
        // Keeps the address, so d must be the message inside the act data; a temporary would also
        // bind here and leave the pointer dangling.
        m_data = &d;
    }
};

// A set that keeps its own message type; the controller reads it by the type code.
template <class D>
class TypedEntityAction : public EntityAction {
public:
    using Data = D;
    TypedEntityAction() = default;
    explicit TypedEntityAction(const D& d) { init(d); }
    // Calling it again overwrites the whole head, so one set can be pointed at another message.
    // The result is true in every case.
    bool init(const D& d) {
        copyHead(d);
        return true;
    }
    // The cast is unchecked and relies on m_data having come from init() of this same type. Before
    // init() it yields null.
    const D* getData() const { return static_cast<const D*>(m_data); }
};

namespace kfs = toolData::actionDataSet::actions;

// Makes real classes rather than aliases, so each can be forward declared by name. The using line
// passes on the constructor that takes a message.
#define FIGHT_KEY_FRAME_SET(Name, Message)                         \
    class Name : public TypedEntityAction<kfs::Message> {          \
    public:                                                        \
        using TypedEntityAction<kfs::Message>::TypedEntityAction;  \
    };

FIGHT_KEY_FRAME_SET(FrameImageSet, FrameImageSetD)
FIGHT_KEY_FRAME_SET(AppearEffectSet, AppearEffectSetD)
FIGHT_KEY_FRAME_SET(AppearWholeEffectSet, AppearWholeEffectSetD)
FIGHT_KEY_FRAME_SET(AppearWholeObjectSet, AppearWholeObjectSetD)
FIGHT_KEY_FRAME_SET(AppearObjectSet, AppearObjectSetD)
FIGHT_KEY_FRAME_SET(SoundSet, SoundSetD)
FIGHT_KEY_FRAME_SET(ScriptGotoSet, ScriptGotoSetD)
FIGHT_KEY_FRAME_SET(BindEffectSet, BindEffectSetD)
FIGHT_KEY_FRAME_SET(ScriptLoopSet, ScriptLoopSetD)
FIGHT_KEY_FRAME_SET(ScriptStopSet, ScriptStopSetD)
FIGHT_KEY_FRAME_SET(EventSet, EventSetD)
FIGHT_KEY_FRAME_SET(CameraFrameSet, CameraFrameSetD)
FIGHT_KEY_FRAME_SET(ObjectMoveSet, ObjectMoveSetD)
FIGHT_KEY_FRAME_SET(ObjectAlphaSet, ObjectAlphaSetD)
FIGHT_KEY_FRAME_SET(ObjectAngleSet, ObjectAngleSetD)
FIGHT_KEY_FRAME_SET(ObjectSizeSet, ObjectSizeSetD)
FIGHT_KEY_FRAME_SET(BranchActSet, BranchActSetD)
FIGHT_KEY_FRAME_SET(BranchBodySet, BranchBodySetD)
FIGHT_KEY_FRAME_SET(BranchCommandSet, BranchCommandSetD)
FIGHT_KEY_FRAME_SET(CancelConditionSet, CancelConditionSetD)
FIGHT_KEY_FRAME_SET(ColorBlendModeSet, ColorBlendModeSetD)
FIGHT_KEY_FRAME_SET(RemainShadowSet, RemainShadowSetD)
FIGHT_KEY_FRAME_SET(ScreenShakeEffectSet, ScreenShakeEffectSetD)
FIGHT_KEY_FRAME_SET(ColorFlickerSet, ColorFlickerSetD)
FIGHT_KEY_FRAME_SET(PauseFrameSet, PauseFrameSetD)
FIGHT_KEY_FRAME_SET(ParticleFrameSet, ParticleFrameSetD)
FIGHT_KEY_FRAME_SET(FrameDefendRectSet, FrameDefendRectSetD)
FIGHT_KEY_FRAME_SET(FrameHitRectSet, FrameHitRectSetD)

#undef FIGHT_KEY_FRAME_SET

}  // namespace fightNS
