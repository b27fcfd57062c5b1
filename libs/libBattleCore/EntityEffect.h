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
    // Remembered for the act's main-layer image ("normal" lets it choose its own blending again).
    void setBlendMode(const std::string& name);
    const std::string& getBlendMode() const { return m_blendMode; }
    // Each only when enabled, drawing from the shared random numbers in this order: the holder
    // moved by up to (rx, rz), the body turned by up to `angle` degrees, its width scaled by a
    // percentage between min and max.
    void setRandomMove(bool enabled, float rx, float rz);
    void setRandomAngle(bool enabled, float angle);
    void setRandomScale(bool enabled, float minPercent, float maxPercent);
    void stop() { m_isPlaying = false; }
    bool isPlaying() const { return m_isPlaying; }
    void onPlayEnd(TEvent* event);

private:
    bool m_isPlaying = true;
    std::string m_blendMode = "normal";
    TEventHandle<EntityEffect> m_playEndHandle;
};

}  // namespace fightNS
