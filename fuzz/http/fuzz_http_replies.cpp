// The readers of what the HTTP side services send: the server list, the used-server record,
// the version reply and a resource pack. Each input is fed to all four; none may crash or
// write outside the scratch folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "modules/login/DecompressManager.h"
#include "modules/login/ServerManager.h"
#include "modules/upgrade/TovraUpdateManager.h"

namespace {

std::string& scratch() {
    static std::string dir = [] {
        char tmpl[] = "/tmp/fuzz_http_XXXXXX";
        const char* made = mkdtemp(tmpl);
        std::string d = made != nullptr ? made : "/tmp";
        cocos2d::FileUtils::getInstance()->setWritablePath(d);
        cocos2d::FileUtils::getInstance()->setSearchPaths({d + "/"});
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input would log a line; the fuzzer's own report is what counts.
    cocos2d::setLogQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = scratch();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fightNS::ServerManager::getInstance()->parseJson(text);
    fightNS::ServerManager::getInstance()->parseMyServerJson(text);

    static fightNS::TovraUpdateManager* update = [] {
        auto* m = fightNS::TovraUpdateManager::create(scratch() + "/update/");
        m->retain();
        return m;
    }();
    update->readReply(text);
    const std::string pack = dir + "/res.jpg";
    cocos2d::FileUtils::getInstance()->writeStringToFile(text, pack);
    update->decompress(pack);
    fightNS::DecompressManager::decompressNow(pack, dir + "/update/", [](int) {});
    return 0;
}
