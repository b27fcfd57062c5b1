#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocosbuilder {

// Property kinds of a layout file, numbered as they are stored (see FORMAT.md).
enum class PropertyType : int {
    Position = 0,
    Size = 1,
    Point = 2,
    PointLock = 3,
    ScaleLock = 4,
    Degrees = 5,
    Integer = 6,
    Float = 7,
    FloatVar = 8,
    Check = 9,
    SpriteFrame = 10,
    Texture = 11,
    Byte = 12,
    Color3 = 13,
    Color4FVar = 14,
    Flip = 15,
    Blendmode = 16,
    FntFile = 17,
    Text = 18,
    FontTTF = 19,
    IntegerLabeled = 20,
    Block = 21,
    Animation = 22,
    CCBFile = 23,
    String = 24,
    BlockCCControl = 25,
    FloatScale = 26,
    FloatXY = 27,
};

// One property as read: which members are meaningful depends on the type (FORMAT.md).
struct CCBProperty {
    PropertyType type = PropertyType::Integer;
    std::string name;
    float f[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // coordinates, sizes, floats, colour components
    int i[3] = {0, 0, 0};                   // integers, bools, bytes, colour, blend factors, control events
    int kind = 0;                           // position, size and scale kinds; selector targets
    std::string s[2];                       // strings; sheet and frame; selector names
};

struct CCBKeyframe {
    float time = 0;
    int easing = 0;  // 0 instant, 1 linear, 2 ease in, 3 ease out, 4 ease in and out
    CCBProperty value;
};

// The keyframes of one property of one node in one sequence, in time order.
struct CCBTrack {
    std::string name;
    PropertyType type = PropertyType::Position;
    std::vector<CCBKeyframe> keyframes;
};

struct CCBSequenceTracks {
    int sequenceId = 0;
    std::vector<CCBTrack> tracks;
};

struct CCBNodeData {
    std::string className;
    int assignType = 0;  // 0 nobody, 1 document root, 2 owner
    std::string memberName;
    std::vector<CCBSequenceTracks> animated;
    std::vector<CCBProperty> properties;
    std::vector<CCBProperty> customProperties;
    std::vector<std::unique_ptr<CCBNodeData>> children;
};

struct CCBSequenceData {
    float duration = 0;
    std::string name;
    int id = 0;
    int chainedId = -1;
};

struct CCBDocument {
    std::vector<CCBSequenceData> sequences;
    int autoPlaySequenceId = -1;
    std::unique_ptr<CCBNodeData> root;
};

// Reads a whole layout file into a document without building anything. On a malformed file
// it returns false and names the reason and the byte offset in `error`; it never reads past
// `size`.
bool parseCCBDocument(const unsigned char* bytes, size_t size, CCBDocument& out, std::string& error);

}  // namespace cocosbuilder
