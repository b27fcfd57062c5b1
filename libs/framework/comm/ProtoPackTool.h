#pragma once
#include <cstddef>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// Packs outgoing messages into the shared frame buffer and maps each received message id to
// the one prototype of its class (the rows of MessageIdTable.h, joined once into an array).
class ProtoPackTool {
public:
    static constexpr int kMaxMessageId = 815;

    // Encodes `message` behind the 10 header bytes of the shared 40,960-byte buffer and
    // writes `len` (body size + 10) and `id` into its first four bytes in host order; sets
    // `*frame` to the buffer and `length` to `len` and returns 1. Returns 0, with the outputs
    // and the buffer's header untouched, when the body would exceed 40,950 bytes, the message
    // is null, the id does not fit 16 bits or encoding fails. Required fields are not checked.
    // The buffer is reused for every frame: callers hold the endpoint's send lock while they
    // fill, seal and queue it (FrameCodec::sealFrame).
    static int getByteFromProto(int id, google::protobuf::MessageLite* message, char** frame,
                                int& length);

    // For an id with a class: parses `length` bytes at `body` into the prototype (cleared
    // first), sets `*message` to it and returns true when the body parsed completely,
    // required fields included; a failed parse keeps what was read. For an id without a class
    // (0, a gap, above 815): sets `*message` to null and returns false.
    static bool getProtoFromByte(int id, const void* body, int length, char** message);

    // The prototype of `id`'s class, or null when the id has none.
    static google::protobuf::MessageLite* getPrototype(int id);
};
