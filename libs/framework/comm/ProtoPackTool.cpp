/*
 * Turns messages into frames and received bodies into messages. Sending serializes into one shared
 * buffer behind room for the header, then fills in the length and id. Receiving looks up the id in
 * a table of prototypes, built on first use, and parses into the prototype itself, so the next
 * parse of the same id overwrites the result.
 */
#include "comm/ProtoPackTool.h"

#include <google/protobuf/message_lite.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "comm/FrameCodec.h"
#include "comm/MessageIdTable.h"

using google::protobuf::MessageLite;

namespace {

using PrototypeTable = std::array<MessageLite*, ProtoPackTool::kMaxMessageId + 1>;

[[noreturn]] void badRow(const char* what, int id) {
    std::fprintf(stderr, "message-id table: %s (id %d)\n", what, id);
    std::abort();
}

PrototypeTable buildTable() {
    // The braces null every slot; ids without a row then answer null, and a non-null slot reveals
    // a duplicate.
    PrototypeTable table{};
    const MessageIdGroup groups[] = {loginMessageIds(), battleSocialMessageIds(),
                                     raidGuildMessageIds(), itemGrowthMessageIds(),
                                     questActivityMessageIds()};
    for (const MessageIdGroup& group : groups) {
        for (size_t i = 0; i < group.count; ++i) {
            const MessageIdRow& row = group.rows[i];
            // A row outside the range or listed twice is a fault of the tables themselves.
            if (row.id < 1 || row.id > ProtoPackTool::kMaxMessageId) badRow("id out of range", row.id);
            if (table[row.id] != nullptr) badRow("id listed twice", row.id);
            table[row.id] = row.prototype();
        }
    }
    return table;
}

const PrototypeTable& prototypes() {
    static const PrototypeTable table = buildTable();
    return table;
}

// Allocated on the first call and kept for the whole process, so the frame pointers handed out
// stay valid while their content changes with each packing.
char* sendBuffer() {
    static char* const buffer = new char[FrameCodec::kMaxSendFrame]();
    return buffer;
}

}  // namespace

int ProtoPackTool::getByteFromProto(int id, MessageLite* message, char** frame, int& length) {
    if (message == nullptr || id < 0 || id > UINT16_MAX) return 0;
    const size_t body = message->ByteSizeLong();
    // Checked before anything is written, as the serializer knows no bounds. It also keeps the
    // length within 16 bits: the largest body, 40,950, gives 40,960.
    if (body > FrameCodec::kMaxSendBody) return 0;
    char* buffer = sendBuffer();
    auto* out = reinterpret_cast<uint8_t*>(buffer + FrameCodec::kHeaderSize);
    // ByteSizeLong has cached the sizes; this writes exactly `body` bytes and checks nothing.
    if (message->SerializeWithCachedSizesToArray(out) != out + body) return 0;
    const uint16_t len = static_cast<uint16_t>(body + FrameCodec::kHeaderSize);
    const uint16_t wireId = static_cast<uint16_t>(id);
    // The header is written only after the body succeeded. A 20-byte body stores 30 in bytes 0 and
    // 1, and the id goes into bytes 2 and 3.
    std::memcpy(buffer, &len, sizeof len);
    std::memcpy(buffer + 2, &wireId, sizeof wireId);
    *frame = buffer;
    length = len;
    return 1;
}

MessageLite* ProtoPackTool::getPrototype(int id) {
    if (id < 0 || id > kMaxMessageId) return nullptr;
    return prototypes()[id];
}

// The prototype goes out as a char pointer to its MessageLite base, so a caller has to cast back
// to that type first.
bool ProtoPackTool::getProtoFromByte(int id, const void* body, int length, char** message) {
    MessageLite* prototype = getPrototype(id);
    *message = reinterpret_cast<char*>(prototype);
    if (prototype == nullptr) return false;
    if (length < 0 || (body == nullptr && length > 0)) {
        // Cleared because the caller still gets the prototype, which would otherwise show the
        // fields of an earlier message.
        prototype->Clear();
        return false;
    }
    // Partial parse then the check: the runtime's own parse logs every incomplete body.
    return prototype->ParsePartialFromArray(body, length) && prototype->IsInitialized();
}
