// The prize-pool wheel's reply readers: the input arrives through the write function in
// chunks (its first byte sets the chunk size), then is read as the configuration reply and as
// the pool reply, and decoded as Base64 on its own. None may crash or read past the reply.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "AizhuanzhuanConfig.pb.h"
#include "engine/Log.h"
#include "modules/active/ui/ZhuanzhuanLayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cocos2d::setLogQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t chunk = static_cast<size_t>(data[0]) + 1;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::fill(std::begin(fightNS::buff), std::end(fightNS::buff), '\0');
    fightNS::len = 0;
    for (size_t at = 0; at < text.size(); at += chunk) {
        const size_t n = std::min(chunk, text.size() - at);
        if (fightNS::fileWriteFunc(&text[at], 1, n, nullptr) != n) break;
    }
    AizhuanzhuanConfig config;
    fightNS::ZhuanzhuanLayer::readConfigReply(fightNS::buff, config);
    uint64_t pool = 0;
    fightNS::ZhuanzhuanLayer::readPoolReply(fightNS::buff, pool);
    fightNS::ZhuanzhuanLayer::decodeConfig(text, config);
    return 0;
}
