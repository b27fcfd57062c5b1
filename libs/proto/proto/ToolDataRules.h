#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ActSetD.pb.h"
#include "CommandSetD.pb.h"
#include "PKeyPointSetD.pb.h"
#include "RectangleD.pb.h"

// What the fields of the design tools' files mean to the game, beside their encoding: the
// key-frame kind codes and where each kind is attached, the branch condition codes, the
// command-key masks, the geometry of hit and defend rectangles, and key-point curves.
namespace toolData {

// Kind codes carried in the `type` field of every key-frame message.
enum KeyFrameKind {
    kKindImage = 1,
    kKindAppearWholeObject = 2,
    kKindHitRect = 3,
    kKindDefendRect = 4,
    kKindCancelCondition = 5,
    kKindAppearObject = 6,
    kKindAppearEffect = 7,
    kKindScriptGoto = 8,
    kKindScriptStop = 10,
    kKindObjectMove = 11,
    kKindBranchAct = 12,
    kKindBranchCommand = 14,
    kKindAppearWholeEffect = 16,
    kKindColorBlendMode = 17,
    kKindSound = 18,
    kKindRemainShadow = 19,
    kKindScreenShake = 20,
    kKindPauseFrame = 22,
    kKindBindEffect = 24,
    kKindEvent = 26,
    kKindObjectAlpha = 27,
    kKindObjectSize = 28,
    kKindObjectAngle = 29,
    kKindCameraFrame = 30,
};

// True for a code that has a handler; entries with any other code are attached and ignored.
bool isHandledKind(int kind);

// Entries of these kinds go to every main-layer key-frame whose span they overlap (images of
// other layers too); every other kind only to the first key-frame within whose span it begins.
bool isAttachedToEachOverlap(int kind);

// The list of an act that holds entries of `kind`, and how many it holds; -1 for a code that
// no list holds.
int countEntriesOfKind(const actionDataSet::ActSetD& act, int kind);

// The facts about a fighter that a branch condition code reads.
struct BranchFacts {
    float height = 0;         // above the ground; 0 or less is on the ground
    float verticalSpeed = 0;  // above 0 is rising
    int absorbedHits = 0;     // of the current act playback
    int landedHits = 0;       // of the current act playback
    bool dead = false;
    bool ownFighter = false;  // the local player's own fighter
};

// Whether the condition `state` (1 always, 2 on the ground, 3 rising, 4 not rising, 5 absorbed
// a hit, 6 landed a hit, 10 dead, 11 own fighter, 12 own fighter that landed a hit) holds.
// Every other code never holds.
bool branchStateHolds(int state, const BranchFacts& facts);

// The ten command-key masks, in table order.
extern const int32_t kCommandKeyMasks[10];

// The mask a command's first key registers under: the last mask of the table whose bits are
// all set in `value`; 0 when none is.
int32_t commandKeyMaskFor(int32_t value);

// The command table of a role: one command per mask, the first registered staying.
struct RegisteredCommand {
    std::string name;
    int32_t actIdx = 0;
    int32_t acceptTime = 0;  // frames of 1/60 s
};

class CommandKeyTable {
public:
    // Registers `command` under the mask of its first key. False when it has no key, its key
    // holds no mask, or the mask already has a command.
    bool registerCommand(const actionDataSet::CommandSetD& command);
    const RegisteredCommand* find(int32_t mask) const;
    size_t size() const { return commands_.size(); }

private:
    std::map<int32_t, RegisteredCommand> commands_;
};

// A hit or defend rectangle in the entity's space, scaled by its display scale: the engine
// rectangle with origin (s*x, s*(y - height)) and size (s*width, s*height) (y points up, so
// the rectangle spans y - height .. y).
struct ScaledRect {
    float x, y, width, height;
};
ScaledRect scaledRect(const flash::geom::RectangleD& rect, float scale);

// Speed change that a force gives a body of `weight`. A weight of 0 or less would divide by
// zero, so such a body takes no change from forces.
float speedChangeFromForce(float force, int32_t weight);

// A property along a particle's life (fraction 0 at birth, 1 at death), piecewise linear
// between key points ordered by `percent`. Before a first point that lies after 0 it runs from
// 0 at birth; after a last point that lies before 1 it runs to 1 at death; with no point it is
// 0. A single point is a valid curve (0 -> point -> 1).
float keyPointCurveValue(const std::vector<std::pair<float, float>>& points, float fraction);
// The same curve over a list of key points as the file holds them.
std::vector<std::pair<float, float>> keyPoints(
    const google::protobuf::RepeatedPtrField<particleData::particleSystem::PKeyPointSetD>& list);
// Speed curves start from 1 instead of 0 and run 1 above their points when the first point lies
// after 0; with no point the speed is 1.
float speedCurveValue(const std::vector<std::pair<float, float>>& points, float fraction);
// Colour curves hold packed 0xRRGGBB values; each channel follows the curve on its own.
uint32_t colorCurveValue(const std::vector<std::pair<float, float>>& points, float fraction);

}  // namespace toolData
