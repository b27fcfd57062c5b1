/*
 * Turns a Document into the bytes of a layout file. An Encoder appends values to a buffer and
 * replaces each string by its index in a table it builds on the way. The sequences and the node
 * tree, which recurses through its children, go into one Encoder; the header, that Encoder's table
 * and then its buffer form the result. The body marks no field boundaries, so the order and width
 * of each write are part of the format.
 */
#include "CcbiWriter.h"

#include <cstring>
#include <fstream>
#include <map>

namespace ccbi {
namespace {

class Encoder {
public:
    std::vector<uint8_t> body;

    void u8(int v) { body.push_back(static_cast<uint8_t>(v)); }
    // Seven bits per byte, lowest group first, with the top bit set while more follow: 300 becomes
    // AC 02. The do-while makes zero take one byte instead of none.
    void uvar(uint32_t v) {
        do {
            uint8_t b = v & 0x7F;
            v >>= 7;
            if (v != 0) b |= 0x80;
            body.push_back(b);
        } while (v != 0);
    }
    // Folds the sign into the lowest bit (0, -1, 1 become 0, 1, 2), so the common -1 takes one
    // byte and not five.
    void svar(int v) {
        const uint32_t u = (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31);
        uvar(u);
    }
    // Shifting fixes the order as lowest byte first on any host: 1.0 gives 00 00 80 3F.
    void f32(double v) {
        const float f = static_cast<float>(v);
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        for (int k = 0; k < 4; ++k) body.push_back(static_cast<uint8_t>(bits >> (8 * k)));
    }
    void str(const std::string& s) { uvar(index(s)); }

    // An index is the string's position in strings_, so the vector and the map must grow together
    // and entries must never be reordered.
    uint32_t index(const std::string& s) {
        auto it = indexOf_.find(s);
        if (it != indexOf_.end()) return it->second;
        const uint32_t i = static_cast<uint32_t>(strings_.size());
        strings_.push_back(s);
        indexOf_.emplace(s, i);
        return i;
    }
    const std::vector<std::string>& strings() const { return strings_; }

private:
    std::vector<std::string> strings_;
    std::map<std::string, uint32_t> indexOf_;
};

// A missing number reads as 0, so a short Prop still writes its full set of fields and what
// follows stays aligned.
double num(const Prop& p, size_t k) {
    return k < p.n.size() ? p.n[k] : 0.0;
}
// The static string lets a missing text be returned by reference after the call ends.
const std::string& text(const Prop& p, size_t k) {
    static const std::string empty;
    return k < p.s.size() ? p.s[k] : empty;
}

// Writes the fields only, without type or length; the caller has already written the type. A new
// Type needs a case here, or it would add no bytes.
void value(Encoder& e, const Prop& p) {
    switch (p.type) {
        case Type::Position:
        case Type::Size:
        case Type::ScaleLock:
            e.f32(num(p, 0));
            e.f32(num(p, 1));
            e.uvar(static_cast<uint32_t>(num(p, 2)));
            break;
        case Type::Point:
        case Type::PointLock:
        case Type::FloatVar:
        case Type::FloatXY:
            e.f32(num(p, 0));
            e.f32(num(p, 1));
            break;
        case Type::Degrees:
        case Type::Float: e.f32(num(p, 0)); break;
        case Type::FloatScale:
            e.f32(num(p, 0));
            e.uvar(static_cast<uint32_t>(num(p, 1)));
            break;
        case Type::Integer:
        case Type::IntegerLabeled: e.svar(static_cast<int>(num(p, 0))); break;
        case Type::Check:
        case Type::Byte: e.u8(static_cast<int>(num(p, 0))); break;
        case Type::Flip:
            e.u8(static_cast<int>(num(p, 0)));
            e.u8(static_cast<int>(num(p, 1)));
            break;
        case Type::Color3:
            for (size_t k = 0; k < 3; ++k) e.u8(static_cast<int>(num(p, k)));
            break;
        case Type::Color4FVar:
            for (size_t k = 0; k < 8; ++k) e.f32(num(p, k));
            break;
        case Type::Blendmode:
            e.svar(static_cast<int>(num(p, 0)));
            e.svar(static_cast<int>(num(p, 1)));
            break;
        case Type::SpriteFrame:
            e.str(text(p, 0));
            e.str(text(p, 1));
            break;
        case Type::Texture:
        case Type::FntFile:
        case Type::Text:
        case Type::FontTTF:
        case Type::String: e.str(text(p, 0)); break;
        case Type::Block:
            // Strings and numbers are counted separately, so the selector is s[0] and the target
            // n[0].
            e.str(text(p, 0));
            e.uvar(static_cast<uint32_t>(num(p, 0)));
            break;
        case Type::BlockCCControl:
            e.str(text(p, 0));
            e.uvar(static_cast<uint32_t>(num(p, 0)));
            e.uvar(static_cast<uint32_t>(num(p, 1)));
            break;
    }
}

void property(Encoder& e, const Prop& p) {
    e.uvar(static_cast<uint32_t>(p.type));
    e.str(p.name);
    e.u8(p.platform);
    value(e, p);
}

void node(Encoder& e, const Node& n) {
    e.str(n.className);
    e.uvar(static_cast<uint32_t>(n.assignType));
    // The name's presence depends on assignType alone: with 0 it is left out, even if memberName
    // is set.
    if (n.assignType != 0) e.str(n.memberName);
    e.uvar(static_cast<uint32_t>(n.animated.size()));
    for (const SequenceTracks& st : n.animated) {
        e.uvar(static_cast<uint32_t>(st.sequenceId));
        e.uvar(static_cast<uint32_t>(st.tracks.size()));
        for (const Track& t : st.tracks) {
            e.str(t.name);
            e.uvar(static_cast<uint32_t>(t.type));
            e.uvar(static_cast<uint32_t>(t.keyframes.size()));
            for (const Keyframe& kf : t.keyframes) {
                e.f32(kf.time);
                e.uvar(static_cast<uint32_t>(kf.easing));
                // The track's type decides the encoding. A keyframe value left at the default
                // Integer would otherwise be written as one svar, even in a Position track.
                Prop v = kf.value;
                v.type = t.type;
                value(e, v);
            }
        }
    }
    // Both counts precede both lists: two properties and one custom give 2, 1 and then three
    // entries, split by the first count.
    e.uvar(static_cast<uint32_t>(n.properties.size()));
    e.uvar(static_cast<uint32_t>(n.custom.size()));
    for (const Prop& p : n.properties) property(e, p);
    for (const Prop& p : n.custom) property(e, p);
    e.uvar(static_cast<uint32_t>(n.children.size()));
    for (const Node& child : n.children) node(e, child);
}

}  // namespace

Prop prop(Type type, const std::string& name, std::vector<double> numbers, std::vector<std::string> strings) {
    Prop p;
    p.type = type;
    p.name = name;
    p.n = std::move(numbers);
    p.s = std::move(strings);
    return p;
}

Prop position(float x, float y, int kind) {
    return prop(Type::Position, "position", {x, y, static_cast<double>(kind)});
}
Prop contentSize(float w, float h, int kind) {
    return prop(Type::Size, "contentSize", {w, h, static_cast<double>(kind)});
}
Prop anchorPoint(float x, float y) {
    return prop(Type::Point, "anchorPoint", {x, y});
}
Prop scale(float x, float y) {
    return prop(Type::ScaleLock, "scale", {x, y, 0});
}

std::vector<uint8_t> writeCcbi(const Document& doc) {
    // The body first, so that the string cache holds every string it uses.
    Encoder e;
    e.uvar(static_cast<uint32_t>(doc.sequences.size()));
    for (const Sequence& s : doc.sequences) {
        e.f32(s.duration);
        e.str(s.name);
        e.uvar(static_cast<uint32_t>(s.id));
        // Signed, because -1 is the default and uvar would spend five bytes on it.
        e.svar(s.chainedId);
    }
    e.svar(doc.autoPlaySequenceId);
    node(e, doc.root);

    // A second Encoder, used for its buffer only; its own string table stays empty.
    Encoder head;
    for (char c : std::string("ibcc")) head.u8(c);
    head.uvar(5);
    head.u8(0);
    head.uvar(static_cast<uint32_t>(e.strings().size()));
    for (const std::string& s : e.strings()) {
        // The length has to fit two bytes, so longer text is cut to 65535. It goes high byte
        // first, unlike f32: 300 is 01 2C.
        const size_t length = s.size() > 0xFFFF ? 0xFFFF : s.size();
        head.u8(static_cast<int>(length >> 8));
        head.u8(static_cast<int>(length & 0xFF));
        head.body.insert(head.body.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(length));
    }
    head.body.insert(head.body.end(), e.body.begin(), e.body.end());
    return head.body;
}

bool writeCcbiFile(const Document& doc, const std::string& path) {
    // Encoding is finished before the file is opened, since opening empties an existing one.
    const std::vector<uint8_t> bytes = writeCcbi(doc);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace ccbi
