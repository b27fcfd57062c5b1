// The receive path on arbitrary bytes: cut, decipher, check and parse every frame of a
// buffer, as the endpoint does. Half the inputs are taken as a raw stream; the other half
// become the body of a correctly sealed frame, so the parser behind the CRC sees them too.
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "comm/FrameCodec.h"
#include "comm/ProtoPackTool.h"
#include "engine/Log.h"

namespace {

void receive(uint8_t* buffer, size_t size) {
    size_t offset = 0;
    for (;;) {
        FrameCodec::CutFrame cut;
        const FrameCodec::Cut result = FrameCodec::cutFrame(buffer + offset, size - offset, cut);
        if (result == FrameCodec::Cut::NeedMore || result == FrameCodec::Cut::Broken) return;
        if (result == FrameCodec::Cut::Frame && cut.id != 0) {
            char* message = nullptr;
            ProtoPackTool::getProtoFromByte(cut.id, cut.body, static_cast<int>(cut.bodyLength), &message);
        }
        offset += cut.length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input would log a line; the fuzzer's own report is what counts.
    cocos2d::setLogQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        google::protobuf::SetLogHandler(nullptr);   // missing required fields are expected here
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;

    // Exactly as many bytes as buffered, so AddressSanitizer sees any read past them.
    size_t n = 0;
    std::unique_ptr<uint8_t[]> buffer;
    if (data[0] & 1) {
        n = size - 1;
        buffer.reset(new uint8_t[n]);
        std::memcpy(buffer.get(), data + 1, n);
    } else if (size >= 3) {
        const size_t body = size - 3 > FrameCodec::kMaxSendBody ? FrameCodec::kMaxSendBody : size - 3;
        const uint16_t len = static_cast<uint16_t>(FrameCodec::kHeaderSize + body);
        const uint16_t id = static_cast<uint16_t>((data[1] | (data[2] << 8)) % (ProtoPackTool::kMaxMessageId + 2));
        n = len;
        buffer.reset(new uint8_t[n]);
        std::memcpy(buffer.get(), &len, 2);
        std::memcpy(buffer.get() + 2, &id, 2);
        std::memcpy(buffer.get() + FrameCodec::kHeaderSize, data + 3, body);
        FrameCodec::sealFrame(buffer.get(), 0);
    }
    if (n > 0) receive(buffer.get(), n);
    return 0;
}
