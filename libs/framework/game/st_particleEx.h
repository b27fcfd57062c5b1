#pragma once
#include "engine/Types.h"

class ParticleSystemEx;

// One particle of an emitter's store (a plain record, copied when a dead particle's slot takes
// the last live one). Systems that depend on the particle sit in its slots: up to five waiting
// for its death, and up to five followers that start their particles at its position. Either
// kind is told when the particle dies or moves, so none reads a record after its particle ended.
struct st_particleEx {
    static constexpr int kSlots = 5;

    cocos2d::Vec2 pos;
    cocos2d::Vec2 startPos;
    float speedRate;
    float speedBoundary;
    float scaleX, deltaScaleX, scaleY, deltaScaleY;
    float scaleBoundary;
    float rotation, deltaRotation;
    float rotationBoundary;
    float r, g, b;
    float deltaR, deltaG, deltaB;
    float colorBoundary;
    float alpha, deltaAlpha;
    float alphaBoundary;
    float timeToLive;
    float totalLife;
    float lifeFraction;
    cocos2d::Vec2 dir;
    float radialAccel, tangentialAccel;
    float angle, degreesPerSecond, radius, deltaRadius;
    ParticleSystemEx* childSystems[kSlots];
    ParticleSystemEx* followers[kSlots];

    // False when all five slots are taken (the system is not recorded).
    bool addChildParticleSystem(ParticleSystemEx* system);
    bool addFollowerParticleSystem(ParticleSystemEx* system);
    // Clears every slot (of both kinds) holding the system.
    void removeChildParticleSystem(ParticleSystemEx* system);
    // Tells every dependent that the particle ended and clears the slots.
    void dispatchEndMsgToParticleSystem();
    // Points every dependent at this record, after the particle was moved into it.
    void updateParentParticle();
    void clearSlots();
};
