/*
 * Reads a binary layout into a CCBDocument in one forward pass: header, string cache, timelines,
 * then the node tree. Properties carry no length, so each reader must take exactly the bytes of
 * its field or everything after it is misread. A reader that fails records the reason and returns
 * false or null, which its callers pass up at once. The caller's document is filled only after the
 * whole input has been accepted.
 */
#include "engine/cocosbuilder/CCBDocument.h"

#include <cstring>

namespace cocosbuilder {
namespace {

constexpr int kVersion = 5;
// node calls itself once per level, so this bounds the stack. The root is at depth 0: 64 levels
// are read and a 65th is refused.
constexpr int kMaxDepth = 64;

// Borrows the bytes, which must outlive it. Reads check left() before they advance, so pos_ does
// not pass size_ and the unsigned subtraction in left() cannot wrap.
class Parser {
public:
    Parser(const unsigned char* bytes, size_t size) : p_(bytes), size_(size) {}

    bool run(CCBDocument& doc) {
        if (!header() || !stringCache() || !sequences(doc)) return false;
        doc.root = node(0);
        if (!doc.root) return false;
        if (pos_ != size_) return fail("bytes after the root node");
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // Keeps the first reason only. The position is where reading had got to, which can lie just
    // past the faulty field. Returns false so that a reader can fail in one statement.
    bool fail(const char* reason) {
        if (error_.empty()) error_ = std::string(reason) + " at byte " + std::to_string(pos_);
        return false;
    }
    size_t left() const { return size_ - pos_; }

    bool u8(int& v) {
        if (left() < 1) return fail("truncated");
        v = p_[pos_++];
        return true;
    }
    // Seven bits per byte, lowest first, with the top bit set while more follow: AC 02 is 44 + (2
    // << 7) = 300. The fifth byte has room for four bits only, so any higher bit there, the
    // continuation bit included, is refused.
    bool uvar(uint32_t& v) {
        v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (left() < 1) return fail("truncated");
            const unsigned char b = p_[pos_++];
            if (shift == 28 && (b & 0xF0) != 0) return fail("integer too large");
            v |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return fail("integer too long");
    }
    // The sign is kept in the lowest bit, so small negative numbers stay short: 0, 1, 2, 3 read as
    // 0, -1, 1, -2. For 3 the half is 1 and the mask is all ones, which gives -2.
    bool svar(int& v) {
        uint32_t u = 0;
        if (!uvar(u)) return false;
        v = static_cast<int>((u >> 1) ^ (~(u & 1) + 1));
        return true;
    }
    // A count of items that each take at least one byte.
    bool count(uint32_t& n) {
        // Stops a huge count before memory is reserved or a loop begins: a count of 1000 with 10
        // bytes left fails here.
        if (!uvar(n)) return false;
        if (n > left()) return fail("count larger than the file");
        return true;
    }
    // `limit` is itself allowed, and `what` is the reason given when the number exceeds it.
    bool small(int& v, uint32_t limit, const char* what) {
        uint32_t u = 0;
        if (!uvar(u)) return false;
        if (u > limit) return fail(what);
        v = static_cast<int>(u);
        return true;
    }
    bool f32(float& v) {
        // Lowest byte first, put together by shifts so that the host's byte order does not matter:
        // 00 00 80 3F is 1. NaN and infinity pass, so a caller that needs a range has to test for
        // it.
        if (left() < 4) return fail("truncated");
        uint32_t bits = static_cast<uint32_t>(p_[pos_]) | static_cast<uint32_t>(p_[pos_ + 1]) << 8 |
                        static_cast<uint32_t>(p_[pos_ + 2]) << 16 | static_cast<uint32_t>(p_[pos_ + 3]) << 24;
        pos_ += 4;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    // Text is stored as an index into the cache, so stringCache must have run before the first
    // call.
    bool str(std::string& v) {
        uint32_t index = 0;
        if (!uvar(index)) return false;
        if (index >= strings_.size()) return fail("string index outside the cache");
        v = strings_[index];
        return true;
    }

    bool header() {
        if (left() < 4 || std::memcmp(p_, "ibcc", 4) != 0) return fail("not a layout file");
        pos_ = 4;
        uint32_t version = 0;
        if (!uvar(version)) return false;
        if (version != kVersion) return fail("unsupported version");
        int js = 0;
        if (!u8(js)) return false;
        if (js != 0) return fail("script-controlled layouts are not supported");
        return true;
    }

    bool stringCache() {
        uint32_t n = 0;
        if (!count(n)) return false;
        strings_.reserve(n);
        for (uint32_t k = 0; k < n; ++k) {
            if (left() < 2) return fail("truncated");
            // Highest byte first, unlike the floats: 01 02 is 258. The length counts bytes, and no
            // terminator follows the text.
            const size_t length = static_cast<size_t>(p_[pos_]) << 8 | p_[pos_ + 1];
            pos_ += 2;
            if (length > left()) return fail("truncated");
            strings_.emplace_back(reinterpret_cast<const char*>(p_ + pos_), length);
            pos_ += length;
        }
        return true;
    }

    bool sequences(CCBDocument& doc) {
        uint32_t n = 0;
        if (!count(n)) return false;
        for (uint32_t k = 0; k < n; ++k) {
            CCBSequenceData s;
            uint32_t id = 0;
            if (!f32(s.duration) || !str(s.name) || !uvar(id) || !svar(s.chainedId)) return false;
            // The negated comparison refuses NaN too, which `duration < 0` would let through.
            if (!(s.duration >= 0) || s.duration > 1e6f) return fail("bad sequence duration");
            // Ids are kept as non-negative ints. The chained and auto-play ids are read as signed
            // numbers instead, because a negative one can then stand for none.
            if (id > 0x7FFFFFFF) return fail("bad sequence id");
            s.id = static_cast<int>(id);
            doc.sequences.push_back(std::move(s));
        }
        return svar(doc.autoPlaySequenceId);
    }

    // p.type must be set beforehand, since it decides how many bytes are read. A type without an
    // encoding here fails the whole layout, as there is no length by which to skip it.
    bool value(CCBProperty& p) {
        switch (p.type) {
            case PropertyType::Position:
            case PropertyType::Size:
            case PropertyType::ScaleLock:
                return f32(p.f[0]) && f32(p.f[1]) && small(p.kind, 5, "unknown position or size kind");
            case PropertyType::Point:
            case PropertyType::PointLock:
            case PropertyType::FloatVar:
            case PropertyType::FloatXY:
                return f32(p.f[0]) && f32(p.f[1]);
            case PropertyType::Degrees:
            case PropertyType::Float:
                return f32(p.f[0]);
            case PropertyType::FloatScale:
                return f32(p.f[0]) && small(p.kind, 1, "unknown scale kind");
            case PropertyType::Integer:
            case PropertyType::IntegerLabeled:
                return svar(p.i[0]);
            case PropertyType::Check:
            case PropertyType::Byte:
                if (!u8(p.i[0])) return false;
                // Any non-zero byte counts as true: 7 is stored as 1.
                if (p.type == PropertyType::Check) p.i[0] = p.i[0] != 0;
                return true;
            case PropertyType::Flip:
                if (!u8(p.i[0]) || !u8(p.i[1])) return false;
                p.i[0] = p.i[0] != 0;
                p.i[1] = p.i[1] != 0;
                return true;
            case PropertyType::Color3:
                return u8(p.i[0]) && u8(p.i[1]) && u8(p.i[2]);
            case PropertyType::Color4FVar:
                for (float& f : p.f)
                    if (!f32(f)) return false;
                return true;
            case PropertyType::Blendmode:
                return svar(p.i[0]) && svar(p.i[1]);
            case PropertyType::SpriteFrame:
                return str(p.s[0]) && str(p.s[1]);
            case PropertyType::Texture:
            case PropertyType::FntFile:
            case PropertyType::Text:
            case PropertyType::FontTTF:
            case PropertyType::String:
                return str(p.s[0]);
            case PropertyType::Block:
                return str(p.s[0]) && small(p.kind, 2, "unknown selector target");
            case PropertyType::BlockCCControl: {
                uint32_t events = 0;
                if (!str(p.s[0]) || !small(p.kind, 2, "unknown selector target") || !uvar(events)) return false;
                p.i[0] = static_cast<int>(events);
                return true;
            }
            case PropertyType::Animation:
            case PropertyType::CCBFile:
                break;
        }
        return fail("unsupported property type");
    }
    bool type(PropertyType& t) {
        uint32_t raw = 0;
        if (!uvar(raw)) return false;
        // Checked before the cast; FloatXY is taken as the highest type number.
        if (raw > static_cast<uint32_t>(PropertyType::FloatXY)) return fail("unknown property type");
        t = static_cast<PropertyType>(raw);
        return true;
    }

    // A property for platform 2 is still read in full, because that is the only way to reach the
    // next one; `keep` then tells node to drop it.
    bool property(CCBProperty& p, bool& keep) {
        int platform = 0;
        if (!type(p.type) || !str(p.name) || !u8(platform)) return false;
        if (platform > 2) return fail("unknown platform");
        keep = platform != 2;
        return value(p);
    }

    // Times start at 0 or later and may repeat but not go back: 0, 0.5, 0.5 is accepted, 0.5, 0.4
    // is not. Playback searches the keyframes in this order. A track with no keyframes is valid.
    bool track(CCBTrack& t) {
        uint32_t n = 0;
        if (!str(t.name) || !type(t.type) || !count(n)) return false;
        float last = 0;
        for (uint32_t k = 0; k < n; ++k) {
            CCBKeyframe kf;
            if (!f32(kf.time) || !small(kf.easing, 4, "unknown easing")) return false;
            if (!(kf.time >= last) || kf.time > 1e6f) return fail("keyframes out of order");
            last = kf.time;
            // The type is stored once per track and copied to each keyframe, before value() reads
            // by it.
            kf.value.type = t.type;
            kf.value.name = t.name;
            if (!value(kf.value)) return false;
            t.keyframes.push_back(std::move(kf));
        }
        return true;
    }

    // Reads one node and, through itself, its children. Null means that the error is already
    // recorded; what was built so far is freed with its unique_ptr.
    std::unique_ptr<CCBNodeData> node(int depth) {
        if (depth >= kMaxDepth) {
            fail("layout nested too deeply");
            return nullptr;
        }
        auto n = std::make_unique<CCBNodeData>();
        if (!str(n->className) || !small(n->assignType, 2, "unknown member target")) return nullptr;
        // The name is in the file only when the target is not 0; reading it regardless would shift
        // all that follows.
        if (n->assignType != 0 && !str(n->memberName)) return nullptr;

        uint32_t sequenceCount = 0;
        if (!count(sequenceCount)) return nullptr;
        for (uint32_t k = 0; k < sequenceCount; ++k) {
            CCBSequenceTracks st;
            uint32_t id = 0, tracks = 0;
            if (!uvar(id) || !count(tracks)) return nullptr;
            st.sequenceId = static_cast<int>(id & 0x7FFFFFFF);
            for (uint32_t t = 0; t < tracks; ++t) {
                CCBTrack tr;
                if (!track(tr)) return nullptr;
                st.tracks.push_back(std::move(tr));
            }
            n->animated.push_back(std::move(st));
        }

        uint32_t regular = 0, extra = 0;
        if (!count(regular) || !count(extra)) return nullptr;
        // Both counts stand before the items, so one loop reads both groups: with 3 and 2, items 0
        // to 2 are regular and 3 and 4 are custom.
        for (uint32_t k = 0; k < regular + extra; ++k) {
            CCBProperty p;
            bool keep = true;
            if (!property(p, keep)) return nullptr;
            if (k >= regular) {
                const bool customKind = p.type == PropertyType::Integer || p.type == PropertyType::Float ||
                                        p.type == PropertyType::Check || p.type == PropertyType::String;
                if (!customKind) {
                    fail("custom property of an unsupported type");
                    return nullptr;
                }
            }
            if (keep) (k < regular ? n->properties : n->customProperties).push_back(std::move(p));
        }

        uint32_t children = 0;
        if (!count(children)) return nullptr;
        for (uint32_t k = 0; k < children; ++k) {
            auto child = node(depth + 1);
            if (!child) return nullptr;
            n->children.push_back(std::move(child));
        }
        return n;
    }

    const unsigned char* p_;
    size_t size_;
    size_t pos_ = 0;
    std::vector<std::string> strings_;
    std::string error_;
};

}  // namespace

// `out` is emptied first and filled only on success, so after a failure it is an empty document;
// `error` is written only on failure. Null bytes count as size 0 and fail in the header test
// before anything is read.
bool parseCCBDocument(const unsigned char* bytes, size_t size, CCBDocument& out, std::string& error) {
    out = CCBDocument();
    if (bytes == nullptr) size = 0;
    Parser parser(bytes, size);
    CCBDocument doc;
    if (!parser.run(doc)) {
        error = parser.error();
        return false;
    }
    out = std::move(doc);
    return true;
}

}  // namespace cocosbuilder
