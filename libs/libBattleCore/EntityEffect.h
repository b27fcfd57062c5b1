#pragma once
#include <string>

#include "Entity.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

class FramePlayer;

// An act played as an entity of its own, without gravity or AI: hit sparks, appearing
// effects, the selection ring, map movies. Pooled by the entity data cache; with play type 0
// it frees itself when its act ends (13 first), with play type 1 it loops until its creator
// frees it. Its reset dispatches 14. Its position setters neither ask the map nor change the
// z-order its creator gave it.
class EntityEffect : public Entity {
public:
    static constexpr int kEventEffectEnded = 13;
    static constexpr int kEventEffectReset = 14;

    EntityEffect();
    ~EntityEffect() override;

    void reset() override;
    void nextFrameLogic() override;
    void onEnterFrame() override;
    void setPixPosXZ(float x, float z) override;
    void setPixPosXY(float x, float y) override;
    void setPixPosXYZ(float x, float y, float z) override;
    // Active, with a new automatic id and its act-end listener.
    void init() override;

    void setActid(int actId);
    void setActName(const std::string& name);
    void setPlayType(int type);
    void linkBy(FramePlayer* parent, int linkType);
    void stop() { m_isPlaying = false; }
    bool isPlaying() const { return m_isPlaying; }
    void onPlayEnd(TEvent* event);

private:
    bool m_isPlaying = true;
    TEventHandle<EntityEffect> m_playEndHandle;
};

}  // namespace fightNS
