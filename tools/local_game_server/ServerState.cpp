/*
 * Turns the list of taken requests into one checksummed byte string and back, and moves such
 * strings to and from disk. encode and decode mirror each other through put and get, so a change
 * to the layout has to be made in both, along with kVersion. The file functions know nothing of
 * the layout: a caller encodes before writeAtomically and decodes after read.
 */
#include "ServerState.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr char kMark[] = "LGSSTATE";
// The array also holds the terminating zero, which is not written: 9 - 1 = 8 bytes.
constexpr size_t kMarkSize = sizeof kMark - 1;
constexpr uint32_t kVersion = 1;

// Lowest byte first: 0x0102 in two bytes goes out as 02 01.
void put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

uint64_t get(const std::string& in, size_t at, int bytes) {
    uint64_t v = 0;
    // Without the cast to unsigned char, a byte of 0x80 or more could sign-extend and set all the
    // higher bits.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// The size is separate from the string so that decode can leave out the trailing four bytes that
// hold the sum itself.
uint32_t checksum(const std::string& bytes, size_t size) {
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(size)));
}

}  // namespace

std::string ServerState::encode(const std::vector<Request>& requests) {
    std::string out(kMark, kMarkSize);
    put(out, kVersion, 4);
    for (const Request& r : requests) {
        put(out, r.id, 2);
        put(out, r.body.size(), 4);
        out += r.body;
    }
    put(out, checksum(out, out.size()), 4);
    return out;
}

bool ServerState::decode(const std::string& bytes, std::vector<Request>& requests, std::string& why) {
    // The caller's list is emptied at once and filled only after the whole file has passed, so a
    // failure never leaves part of a state in it.
    requests.clear();
    const size_t head = kMarkSize + 4;
    // The smallest state has no requests: 8 bytes of mark, 4 of version and 4 of checksum, 16 in
    // all. This test comes first because the reads below rely on that length.
    if (bytes.size() < head + 4 || bytes.compare(0, kMarkSize, kMark) != 0) {
        why = "not a state file";
        return false;
    }
    if (get(bytes, kMarkSize, 4) != kVersion) {
        why = "version " + std::to_string(get(bytes, kMarkSize, 4)) + ", not " + std::to_string(kVersion);
        return false;
    }
    const size_t end = bytes.size() - 4;
    if (get(bytes, end, 4) != checksum(bytes, end)) {
        why = "checksum does not match";
        return false;
    }
    std::vector<Request> taken;
    for (size_t at = head; at < end;) {
        // A request's id and length take 2 + 4 bytes, so a shorter remainder cannot even hold
        // them.
        if (end - at < 6) {
            why = "a request cut at byte " + std::to_string(at);
            return false;
        }
        const uint16_t id = static_cast<uint16_t>(get(bytes, at, 2));
        const uint64_t size = get(bytes, at + 2, 4);
        at += 6;
        // Compared with what is left, since at never passes end here: with 10 bytes left, a length
        // of 11 is refused before substr could quietly shorten the body.
        if (size > end - at) {
            why = "request " + std::to_string(id) + " longer than the file";
            return false;
        }
        taken.push_back({id, bytes.substr(at, size)});
        at += size;
    }
    requests = std::move(taken);
    return true;
}

bool ServerState::writeAtomically(const std::string& path, const std::string& bytes, std::string& why) {
    // The temporary file lies beside the target, so the rename stays within one directory.
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        why = "cannot open " + temp + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = written && std::fflush(f) == 0 && std::ferror(f) == 0;
    // Closed whether or not the write succeeded, so the handle is not leaked; fclose can also be
    // the first to report a failed write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !flushed || !closed) {
        why = std::string("cannot write ") + temp + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        why = "cannot rename " + temp + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ServerState::read(const std::string& path, std::string& bytes, bool& missing) {
    std::ifstream in(path, std::ios::binary);
    missing = !in && errno == ENOENT;
    if (!in) return false;
    // Replaces whatever the caller's string held; when the file does not open, the string is left
    // as it was.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
