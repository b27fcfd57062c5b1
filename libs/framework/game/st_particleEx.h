#pragma once
#include "engine/Types.h"

class ParticleSystemEx;

// The systems that depend on one particle: up to five waiting for its death, and up to five
// followers that start their particles at its position. Kept beside the particles rather than in
// them, so that updates stream through the particles' numbers only.
struct st_particleLinks {
    static constexpr int kSlots = 5;
    ParticleSystemEx* childSystems[kSlots];
    ParticleSystemEx* followers[kSlots];
};

// One particle of an emitter's store (a plain record, copied when a dead particle's slot takes
// the last live one). The systems that depend on it sit in its links: they are told when the
// particle dies or moves, so none reads a record after its particle ended.
struct st_particleEx {
    static constexpr int kSlots = st_particleLinks::kSlots;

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
    // This slot's links (its emitter owns them); they stay with the slot when a particle moves.
    st_particleLinks* links;

    // False when all five slots are taken (the system is not recorded).
    bool addChildParticleSystem(ParticleSystemEx* system);
    bool addFollowerParticleSystem(ParticleSystemEx* system);
    // Clears every slot (of both kinds) holding the system.
    void removeChildParticleSystem(ParticleSystemEx* system);
    // Tells every dependent that the particle ended and clears the slots.
    void dispatchEndMsgToParticleSystem();
    // Takes over the particle of `from` (the last live one) with its dependents, which are
    // then pointed at this record.
    void moveFrom(const st_particleEx& from);
    // Points every dependent at this record.
    void updateParentParticle();
    void clearSlots();
};
