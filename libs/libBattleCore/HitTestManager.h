#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Types.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

class AbstractKeyFrame;
class Entity;
class EntityList;
class EntityManager;

// Runs the logic steps of one battle frame, each three passes over the entity list in order:
// every active entity advances, then every active entity tests its hit rectangles against the
// defend rectangles of the others, then every active entity runs its controller. Activity is
// asked anew for every entity in every pass, so an entity freed in a pass takes no further part
// and one appended during a step joins the passes still to come. A target takes at most one
// hit per attacker per step. Main thread only.
//
// The hit pass sorts the defenders along x by their reach (the span every rectangle of their
// present act can cover, kept on the entity across steps until it is told of a change or its
// holder's parent moves), so an attacker is looked at only beside those within it; the world
// rectangles of an attacker and of a target in reach are built when first needed in the pass,
// and the pairs whose built spans meet are taken in list order, as if every entity had been
// built at the pass's start. A landed hit may move, turn or re-act anyone (the target's
// reaction, its listeners): the entities tell the pass what of theirs changed (their nodes'
// places, scales and parents, their key frame, their activity), so after one only those are
// built again when needed, entities listed meanwhile join at the end, and any other change of
// the list starts all anew. Nothing above a fighter's holder is to move during a pass.
class HitTestManager {
public:
    // The step count of a frame is the manager's.
    explicit HitTestManager(const EntityManager& manager) : m_manager(manager) {}

    // dt is not used.
    void updateHitTest(EntityList& entities, float dt);
    // The hit pass of one step: every active entity of the list, in order, as attacker.
    void hitTestPass(EntityList& entities);
    void hitTest(EntityList* entities, Entity* attacker);
    // Whether one of the attacker's hit rectangles touched one of the target's defend
    // rectangles and the attacker's hit rule took the hit.
    bool hitTestCompare(Entity* attacker, Entity* target);

    // A rectangle of the entity's key frame in world space: scaled by the model size, then
    // through the body node's node-to-world transform (so facing and position apply).
    static cocos2d::Rect worldRect(const Entity& entity, float x, float y, float width, float height);

    // Attacker and target pairs whose rectangles were compared in the last hit pass.
    int64_t pairsTested() const { return m_pairsTested; }
    // Entities whose world rectangles the last hit pass built, counted once per build.
    // (A fighter no attacker's reach meets is not built.)
    int64_t rectsBuilt() const { return m_rectsBuilt; }

private:
    struct HitRect {
        cocos2d::Rect rect;
        int property;
        int group;
    };
    // Every built rectangle of a build, entity after entity, so a build writes and a search reads
    // two flat arrays instead of two small ones per entity.
    struct RectStore {
        std::vector<HitRect> hits;
        std::vector<cocos2d::Rect> defends;
    };
    // One entity's rectangles of its current key-frame in world space, as ranges of a store in
    // the order of the frame's lists, with the span they cover along x.
    struct WorldRects {
        uint32_t hitBegin = 0, hitEnd = 0, defendBegin = 0, defendEnd = 0;
        float hitMinX = 0, hitMaxX = 0, defendMinX = 0, defendMaxX = 0;
        bool hitUnbounded = false, defendUnbounded = false;
        bool hasHits() const { return hitEnd != hitBegin; }
        bool hasDefends() const { return defendEnd != defendBegin; }
    };
    // A listed entity's reach as the pass read it; an inactive one reaches nothing.
    struct Reach {
        float minX = 0, maxX = 0;
        bool hits = false, defends = false, unbounded = false;
    };
    // The node-to-world place of a holder's parent, folded once per pass.
    struct AnchorPlace {
        const cocos2d::Node* node;
        float world[6];
    };
    struct Defender {
        float minX, maxX;
        size_t index;
    };

    // Appends the entity's rectangles to the store.
    static void buildRects(const Entity& entity, RectStore& store, WorldRects& out);
    // Lists the entities anew, each with its reach and no rectangles built, and the defenders
    // sorted along x.
    void sweepBuild(EntityList& entities);
    // Reads again the reach of the entities changed since the last build, to be built again
    // when needed, and lists those added at the end; anything else done to the list, or an
    // entity listed twice, takes a full sweep.
    void refreshChanged(EntityList& entities);
    // The entity's reach, worked out again when it was told of a change or its holder's parent
    // stands elsewhere than when it was last worked out.
    void refreshReach(size_t index);
    // The world place of a holder's parent (the identity for none) in this pass.
    const float* anchorWorld(const cocos2d::Node* anchor);
    // Builds the listed entity's rectangles unless built since its last change.
    void build(size_t index);
    // Whether the listed entity's reach as a defender has bounds along x.
    bool isBoundedDefender(size_t index) const;
    // Whether built hit and defend rectangles come near enough along x to be compared.
    static bool spansMeet(const WorldRects& hits, const WorldRects& defends);
    // m_defenders and m_unbounded from the reaches read, sorted by min x; the last order is the
    // start when the list is the one it was built from.
    void sortDefenders(bool sameList);
    // The attacker's pass over the defenders in reach, in list order.
    void sweepAttack(EntityList& entities, size_t attackerIndex);
    // List indices after `after` of the defenders whose reach meets the attacker's built span.
    void candidatesAfter(const WorldRects& attacker, size_t after, std::vector<size_t>& out) const;
    // Sorts distinct list indices.
    void inListOrder(std::vector<size_t>& indices) const;
    bool compareRects(Entity* attacker, const RectStore& store, const WorldRects& hits, Entity* target,
                      const WorldRects& defends);

    const EntityManager& m_manager;
    std::vector<Entity*> m_listed;       // the list as built, by index
    RectStore m_store;                   // the rectangles built in this pass
    std::vector<WorldRects> m_rects;     // by index, where built
    std::vector<unsigned char> m_built;  // by index: rectangles built since the entity's last change
    std::vector<Reach> m_reach;          // by index
    std::vector<AnchorPlace> m_anchors;  // this pass's holder parents
    std::vector<Defender> m_defenders;   // bounded reaches, by min x
    std::vector<size_t> m_unbounded;     // reaches without bounds, by index
    std::vector<size_t> m_candidates;
    std::vector<unsigned char> m_placed;  // by index: already among the defenders being sorted
    mutable std::vector<unsigned char> m_marks;  // by index: among the candidates being ordered
    std::vector<Entity*> m_changes;         // told since the last build, in the order told
    std::vector<unsigned char> m_changed;  // by index: among the changes being rebuilt
    std::vector<size_t> m_changedSlots;
    uint64_t m_build = 0;                  // this manager's last build, unique among all
    uint64_t m_builtAppends = 0;           // the list's count of listings the build saw
    bool m_listedTwice = false;
    float m_widest = 0;
    bool m_stale = true;
    int64_t m_pairsTested = 0;
    int64_t m_rectsBuilt = 0;
};

}  // namespace fightNS
