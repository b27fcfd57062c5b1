#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds `.ccbi` layout files in the format the engine's layout reader reads
// (platform/engine/cocosbuilder/FORMAT.md). Describe the layout with the structs below and call
// writeCcbi; strings are collected into the file's string cache in order of first use.
namespace ccbi {

// Property type ids as stored.
enum class Type : int {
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
    String = 24,
    BlockCCControl = 25,
    FloatScale = 26,
    FloatXY = 27,
};

// A property value: numbers in `n`, strings in `s`, in the order FORMAT.md lists the fields
// (Position: x, y, kind; SpriteFrame: sheet, frame; Block: selector in s, target in n; ...).
struct Prop {
    Type type = Type::Integer;
    std::string name;
    std::vector<double> n;
    std::vector<std::string> s;
    int platform = 0;
};

struct Keyframe {
    float time = 0;
    int easing = 1;
    Prop value;  // its type is the track's, its name is ignored
};

struct Track {
    std::string name;
    Type type = Type::Position;
    std::vector<Keyframe> keyframes;
};

struct SequenceTracks {
    int sequenceId = 0;
    std::vector<Track> tracks;
};

struct Node {
    std::string className = "CCNode";
    int assignType = 0;  // 0 nobody, 1 document root, 2 owner
    std::string memberName;
    std::vector<SequenceTracks> animated;
    std::vector<Prop> properties;
    std::vector<Prop> custom;
    std::vector<Node> children;
};

struct Sequence {
    std::string name;
    int id = 0;
    float duration = 0;
    int chainedId = -1;
};

struct Document {
    std::vector<Sequence> sequences;
    int autoPlaySequenceId = -1;
    Node root;
};

// Shorthands for the common properties.
Prop position(float x, float y, int kind = 0);
Prop contentSize(float w, float h, int kind = 0);
Prop anchorPoint(float x, float y);
Prop scale(float x, float y);
Prop prop(Type type, const std::string& name, std::vector<double> numbers, std::vector<std::string> strings = {});

std::vector<uint8_t> writeCcbi(const Document& doc);
// False when the file cannot be written.
bool writeCcbiFile(const Document& doc, const std::string& path);

}  // namespace ccbi
