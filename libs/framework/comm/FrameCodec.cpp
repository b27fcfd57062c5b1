/*
 * Seals outgoing frames and cuts, deciphers and checks incoming ones. Sending computes the CRC
 * over the clear body, writes the header and enciphers last; receiving undoes this in reverse, so
 * the CRC is checked only after deciphering. cutFrame runs the receiving steps on a caller's
 * buffer, and StreamWatch feeds it a private copy gathered from pieces of any size.
 */
#include "comm/FrameCodec.h"

#include <zlib.h>

#include <cstring>
#include <limits>

#include "comm/TeaCipher.h"

uint32_t crc32_long(const void* data, size_t length) {
    // zlib takes uInt lengths; walk larger ranges in pieces so nothing is cut short.
    const Bytef* p = static_cast<const Bytef*>(data);
    // This call yields zlib's starting value, which is also the result for an empty range.
    uLong crc = crc32(0L, Z_NULL, 0);
    while (length > 0) {
        uInt piece = length > std::numeric_limits<uInt>::max() ? std::numeric_limits<uInt>::max()
                                                                : static_cast<uInt>(length);
        crc = crc32(crc, p, piece);
        p += piece;
        length -= piece;
    }
    return static_cast<uint32_t>(crc);
}

namespace FrameCodec {
namespace {

constexpr size_t kCipherStart = 2;  // the length bytes stay readable for the receiver

uint16_t loadBe16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

uint32_t loadBe32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

void storeBe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void storeBe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

void writeWireHeader(uint8_t* frame, const Header& h) {
    storeBe16(frame + 0, h.len);
    storeBe16(frame + 2, h.id);
    storeBe16(frame + 4, h.seq);
    storeBe32(frame + 6, h.crc);
}

}  // namespace

size_t sealFrame(uint8_t* frame, uint16_t sequence) {
    Header h;
    // Copied bytewise because the frame pointer need not be aligned for a uint16_t.
    std::memcpy(&h.len, frame, sizeof h.len);
    std::memcpy(&h.id, frame + 2, sizeof h.id);
    if (h.len < kHeaderSize) return 0;
    h.seq = sequence;
    h.crc = crc32_long(frame + kHeaderSize, h.len - kHeaderSize);
    writeWireHeader(frame, h);
    // At length 30 the 28 bytes from offset 2 make three blocks, and the last 4 bytes stay clear.
    tea_encipher_bytes(frame + kCipherStart, h.len - kCipherStart);
    return h.len;
}

void buildHeartbeat(uint8_t out[kHeaderSize], uint16_t sequence) {
    // CRC 0 is right for an empty body, so a heartbeat passes checkFrame like other frames.
    writeWireHeader(out, Header{static_cast<uint16_t>(kHeaderSize), 0, sequence, 0});
    tea_encipher_bytes(out + kCipherStart, kHeaderSize - kCipherStart);
}

uint16_t frameLength(const uint8_t* bytes) { return loadBe16(bytes); }

void decipherFrame(uint8_t* frame) {
    if (frameLength(frame) < kHeaderSize) return;
    tea_decipher_bytes(frame + kCipherStart, frameLength(frame) - kCipherStart);
}

bool checkFrame(const uint8_t* frame) {
    const uint16_t len = frameLength(frame);
    if (len < kHeaderSize) return false;
    return crc32_long(frame + kHeaderSize, len - kHeaderSize) == loadBe32(frame + 6);
}

Header readHeader(const uint8_t* frame) {
    return Header{loadBe16(frame), loadBe16(frame + 2), loadBe16(frame + 4), loadBe32(frame + 6)};
}

Cut cutFrame(uint8_t* bytes, size_t available, CutFrame& out) {
    if (available < 2) return Cut::NeedMore;
    const uint16_t len = frameLength(bytes);
    if (len < kHeaderSize) return Cut::Broken;
    if (available < len) return Cut::NeedMore;
    // Changes the buffer, so a complete frame must be cut just once; the caller drops its bytes
    // even when it is damaged.
    decipherFrame(bytes);
    out.length = len;
    if (!checkFrame(bytes)) return Cut::Damaged;
    const Header h = readHeader(bytes);
    out.id = h.id;
    out.seq = h.seq;
    // Points into the caller's buffer, so it holds only until those bytes are moved or
    // overwritten.
    out.body = bytes + kHeaderSize;
    out.bodyLength = len - kHeaderSize;
    return Cut::Frame;
}

int StreamWatch::feed(const uint8_t* bytes, size_t n) {
    int valid = 0;
    while (n > 0 && !broken_) {
        // The two length bytes first, then the rest of the frame they announce.
        size_t want = 2;
        if (frame_.size() >= 2) {
            want = frameLength(frame_.data());
            if (want < kHeaderSize) {
                broken_ = true;
                frame_.clear();
                break;
            }
        }
        // Never takes bytes of the next frame: if a 26-byte frame arrives as 1 and then 30 bytes,
        // the second call takes 1, then 24, and the last 5 begin a new frame.
        const size_t take = want - frame_.size() < n ? want - frame_.size() : n;
        frame_.insert(frame_.end(), bytes, bytes + take);
        bytes += take;
        n -= take;
        // The first test also keeps the length from being read before both its bytes are here.
        if (frame_.size() < kHeaderSize || frame_.size() < frameLength(frame_.data())) continue;
        CutFrame cut;
        // A damaged frame is not counted, but its length still shows where the next one starts, so
        // watching goes on.
        if (cutFrame(frame_.data(), frame_.size(), cut) == Cut::Frame) ++valid;
        frame_.clear();
    }
    return valid;
}

void StreamWatch::reset() {
    frame_.clear();
    broken_ = false;
}

}  // namespace FrameCodec
