#pragma once
#include <string>

#include "EntityController.h"

namespace fightNS {

class AppearEffectSet;
class AppearObjectSet;
class AppearWholeEffectSet;
class AppearWholeObjectSet;
class BattleBufManager;
class BindEffectSet;
class BranchActSet;
class BranchCommandSet;
class CameraFrameSet;
class CancelConditionSet;
class ColorBlendModeSet;
class EntityAction;
class EntityEffect;
class EntityMonster;
class EventSet;
class ObjectAlphaSet;
class ObjectAngleSet;
class ObjectMoveSet;
class ObjectSizeSet;
class PauseFrameSet;
class RemainShadowSet;
class ScreenShakeEffectSet;
class ScriptGotoSet;
class ScriptStopSet;
class SoundSet;

// The controller of every fighter and effect: the act player and state machine, the actions of
// the current key frame and the fighter's buffs, which run on every logic step. Actions of the
// "once" kinds run on the step their key frame is entered; cancel conditions, branch acts,
// combo branches and colour blends on every step while it is current, hit stops included.
// Script jumps and branches start their act on the next update.
class MonsterController : public EntityController {
public:
    MonsterController();
    ~MonsterController() override;

    // Ends every buff, then the controller reset.
    void reset() override;
    // The controller update, then the buffs (also on steps without a key frame).
    void onEnterFrame() override;
    void excuseAction(AbstractKeyFrame* frame) override;
    virtual void runBranchCommand(BranchCommandSet* set);

    // Whether the condition code holds for the entity now.
    bool getBranchState(int state) const;

    // Places an effect an appear action created: linked once to this frame player (following
    // its frames, or its key frames when bound to the act), with the entity's judge, either
    // inside the body node or on the entity's layer beside it.
    void addEffect(EntityEffect* effect, bool link, float x, float y, bool followParent, bool bindAct, int layerIndex,
                   const std::string& blendMode);
    void runAppearEffect(AppearEffectSet* set);
    void runAppearObject(AppearObjectSet* set);
    void runWholeAppearEffect(AppearWholeEffectSet* set);
    void runWholeAppearObject(AppearWholeObjectSet* set);
    void runScriptGoto(ScriptGotoSet* set);
    void runScriptStop(ScriptStopSet* set);
    void runBranchAct(BranchActSet* set);
    void runCancelCondition(CancelConditionSet* set);
    void runObjectMove(ObjectMoveSet* set);
    void runEvent(EventSet* set);
    void runSound(SoundSet* set);
    void runObjectAlpha(ObjectAlphaSet* set);
    void runObjectSize(ObjectSizeSet* set);
    void runObjectAngle(ObjectAngleSet* set);
    void runPauseFrame(PauseFrameSet* set);
    void runColorBlend(ColorBlendModeSet* set);
    void runRemainShadow(RemainShadowSet* set);
    void runScreenShakeEffect(ScreenShakeEffectSet* set);
    void runCameraFrame(CameraFrameSet* set);
    void runBindEffect(BindEffectSet* set);

    BattleBufManager* m_bufManager;

private:
    // Faces the target when there is one (right when the entity is not right of it).
    void faceTarget(EntityMonster* target);
    // An effect playing one of the entity's own acts, or one from its own file, on the
    // entity's layer and in its camp; null when it cannot be made.
    EntityEffect* ownActEffect(int actId);
    EntityEffect* fileEffect(const std::string& name);
    template <class Record>
    static void randomise(EntityEffect* effect, const Record& record);
    // Places an appear action's effect (linked and possibly inside the body for the effect
    // kinds) and randomises it; nothing without an effect.
    template <class Record>
    void appear(const Record& record, EntityEffect* effect, bool asEffect);
    float timeScale() const;
    bool isOwnPlayer() const;
};

}  // namespace fightNS
