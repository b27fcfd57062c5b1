#pragma once
#include "engine/Types.h"

namespace fightNS {

class MapManager;

// The map's camera: eases the battle holder towards a target view position each frame and
// moves every layer's horizontal parallax with it. The view position is the holder's
// position: the negative of the map X at the screen's left edge, and the holder's Y.
class CameraMover {
public:
    static constexpr float kDefaultSpeed = 26.0f;
    // Pixels per unit of speed and second.
    static constexpr float kStepScale = 36.0f;

    explicit CameraMover(MapManager* manager);

    void setTarget(float x, float y) {
        m_targetX = x;
        m_targetY = y;
    }
    // One easing step: never past the target on either axis.
    void onEnterFrame(float dt);
    // Places the view at once; scale about the screen's centre.
    void setMapPos(float x, float y, float scale);
    // Jumps to the target at scale 1.
    void syncPos();
    void setSpeed(float speed, float acceleration);
    void reset();

    float getCurrentX() const { return m_currentX; }
    float getCurrentY() const { return m_currentY; }
    float getTargetX() const { return m_targetX; }
    float getTargetY() const { return m_targetY; }
    float getCurrentScale() const { return m_currentScale; }

    // Set directly by the camera key frames of action scripts.
    float m_speed = kDefaultSpeed;
    float m_acceleration = 0;

private:
    float m_targetX = 0, m_targetY = 0;
    float m_currentX = 0, m_currentY = 0;
    float m_currentScale = 1.0f;
    MapManager* m_mapManager;
    cocos2d::Size m_visibleSize;
};

}  // namespace fightNS
