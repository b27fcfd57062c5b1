#pragma once
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Picture files written byte by byte from their published layouts, so the decoders are
// checked against files they did not make.
namespace testimages {

using Bytes = std::vector<unsigned char>;

inline void put32be(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}
inline void put16be(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}
inline void put32le(Bytes& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<unsigned char>(v >> s));
}

inline void pngChunk(Bytes& out, const char* type, const Bytes& data) {
    put32be(out, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// 8-bit RGBA (channels 4) or RGB (channels 3) pixels, rows from the top, no filtering.
inline Bytes png(int w, int h, int channels, const Bytes& pixels) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32be(ihdr, static_cast<uint32_t>(w));
    put32be(ihdr, static_cast<uint32_t>(h));
    ihdr.push_back(8);
    ihdr.push_back(channels == 4 ? 6 : 2);
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    pngChunk(out, "IHDR", ihdr);
    Bytes raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + y * w * channels, pixels.begin() + (y + 1) * w * channels);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    pngChunk(out, "IDAT", packed);
    pngChunk(out, "IEND", {});
    return out;
}

inline Bytes solidPng(int w, int h, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    Bytes pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, a});
    return png(w, h, 4, pixels);
}

// ".pkm": "PKM 10", type 0, padded and real sizes, then the blocks.
inline Bytes pkm(int w, int h, const Bytes& blocks) {
    Bytes out = {'P', 'K', 'M', ' ', '1', '0'};
    put16be(out, 0);
    put16be(out, static_cast<unsigned>((w + 3) / 4 * 4));
    put16be(out, static_cast<unsigned>((h + 3) / 4 * 4));
    put16be(out, static_cast<unsigned>(w));
    put16be(out, static_cast<unsigned>(h));
    out.insert(out.end(), blocks.begin(), blocks.end());
    return out;
}

// An ETC1 block in individual mode: two 4-bit base colours, table 0 for both halves, every
// pixel index 0 (modifier +2), halves side by side.
inline Bytes etcIndividualBlock(int r1, int g1, int b1, int r2, int g2, int b2) {
    return {static_cast<unsigned char>(r1 << 4 | r2), static_cast<unsigned char>(g1 << 4 | g2),
            static_cast<unsigned char>(b1 << 4 | b2), 0, 0, 0, 0, 0};
}

// PVR version 3 header with the channel names and bit counts of an uncompressed format.
inline Bytes pvr3(int w, int h, const char* channels, uint32_t bits, bool premultiplied, const Bytes& pixels) {
    Bytes out;
    put32le(out, 0x03525650u);
    put32le(out, premultiplied ? 2u : 0u);
    uint32_t names = 0;
    for (int i = 0; i < 4 && channels[i]; ++i) names |= uint32_t(static_cast<unsigned char>(channels[i])) << (8 * i);
    put32le(out, names);
    put32le(out, bits);
    put32le(out, 0);  // colour space
    put32le(out, 0);  // channel type
    put32le(out, static_cast<uint32_t>(h));
    put32le(out, static_cast<uint32_t>(w));
    put32le(out, 1);  // depth
    put32le(out, 1);  // surfaces
    put32le(out, 1);  // faces
    put32le(out, 1);  // mip levels
    put32le(out, 0);  // metadata
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// ".ccz": "CCZ!", method 0 (zlib), version 2, reserved, length, zlib stream.
inline Bytes ccz(const Bytes& body) {
    Bytes out = {'C', 'C', 'Z', '!'};
    put16be(out, 0);
    put16be(out, 2);
    put32be(out, 0);
    put32be(out, static_cast<uint32_t>(body.size()));
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    Bytes packed(size);
    compress(packed.data(), &size, body.data(), static_cast<uLong>(body.size()));
    packed.resize(size);
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace testimages
