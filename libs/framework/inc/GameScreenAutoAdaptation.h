#pragma once
#include "comm/SingletonHolder.h"
#include "engine/Ref.h"
#include "engine/Types.h"

// Fits the game's design area (960 x 640) to the screen: the engine's design resolution is
// enlarged along one axis to the screen's shape, under the no-border policy, so the whole
// screen is used, nothing is stretched and nothing of the design area is cropped. Keeps the
// resulting scale, visible size and origin, and gives the corners and edge centres of the
// visible area in design units. One instance, never destroyed; main thread only.
class GameScreenAutoAdaptation : public cocos2d::Ref {
public:
    // The screen size is taken from the director's GL view on the first call.
    static GameScreenAutoAdaptation* getInstance();

    GameScreenAutoAdaptation();
    ~GameScreenAutoAdaptation() override = default;

    virtual bool init() { return true; }
    // Sets the design size and the engine's design resolution; start-up calls it once.
    virtual void setLsSize(unsigned int width, unsigned int height);
    virtual cocos2d::Size getLsSize() { return designSize_; }
    // Frame size in pixels when the instance was made.
    virtual cocos2d::Size getScreenSize() { return screenSize_; }
    virtual cocos2d::Size getVisibleSize() { return visibleSize_; }
    // The larger axis scale over the smaller; 0 before setLsSize.
    virtual float getLsScale() { return scale_; }
    // Both the smaller axis scale; 0 before setLsSize.
    virtual float getLsScaleX() { return scaleX_; }
    virtual float getLsScaleY() { return scaleY_; }
    virtual cocos2d::Vec2 getOrigin() { return origin_; }
    // (W - x, H - y): a point given by its distance from the right and top edges.
    virtual cocos2d::Vec2 getRelativeCCP(float x, float y);
    // A point of the design frame stretched to the visible area.
    virtual cocos2d::Vec2 getAbsulateCCP(float x, float y);
    virtual cocos2d::Vec2 getCenterCCP();
    virtual cocos2d::Vec2 getLeftTopCCP();
    virtual cocos2d::Vec2 getLeftBottomCCP();
    virtual cocos2d::Vec2 getLeftCenterCCP();
    virtual cocos2d::Vec2 getRightTopCCP();
    virtual cocos2d::Vec2 getRightBottomCCP();
    virtual cocos2d::Vec2 getRightCenterCCP();
    virtual cocos2d::Vec2 getCenterTopCCP();
    virtual cocos2d::Vec2 getCenterBottomCCP();

private:
    // The visible area in design units: W = screen width / x scale, H = screen height / y scale.
    float visibleWidth() const;
    float visibleHeight() const;

    float scale_ = 0;
    float scaleX_ = 0;
    float scaleY_ = 0;
    cocos2d::Vec2 origin_;
    cocos2d::Size designSize_;
    cocos2d::Size screenSize_;
    cocos2d::Size visibleSize_;
};
