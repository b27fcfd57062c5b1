#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The local game server's world across a restart, kept in one file: the requests the server
// took (heartbeats aside), in the order it took them. A server started on the same options
// takes them again before it listens and so stands where the last one stood: player, purse,
// bag, guild, henchmen, quests, every area's world. The file is written whole under a
// temporary name and renamed over the old one, so a kill at any moment leaves the last whole
// state behind; a file that is not one (wrong mark, cut, bad checksum) is refused.
//
// Layout: "LGSSTATE" and a version (u32), then per request its id (u16), length (u32) and body,
// then the CRC-32 of all bytes before it (u32); numbers little-endian.
class ServerState {
public:
    struct Request {
        uint16_t id;
        std::string body;
    };

    // The file's bytes for these requests.
    static std::string encode(const std::vector<Request>& requests);
    // The requests of a file's bytes; false with the reason when they are not a state.
    static bool decode(const std::string& bytes, std::vector<Request>& requests, std::string& why);

    // Writes `bytes` to `path` by way of `path`.tmp: written, flushed and closed with each step
    // checked, then renamed over `path`. False with the reason; `path` is then untouched.
    static bool writeAtomically(const std::string& path, const std::string& bytes, std::string& why);
    // The whole file; false when it cannot be read (`missing` true when it is not there).
    static bool read(const std::string& path, std::string& bytes, bool& missing);
};
