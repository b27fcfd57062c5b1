// The readers of the downloaded activity and announcement documents on arbitrary bytes: both
// parsers read each input as their document. None may crash, and no path they build may leave
// the storage folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "modules/active/ActivityParser.h"
#include "modules/active/AnnouncementParser.h"

namespace {

const std::string& scratch() {
    static const std::string dir = [] {
        char tmpl[] = "/tmp/fuzz_activity_XXXXXX";
        const char* made = mkdtemp(tmpl);
        std::string d = made != nullptr ? std::string(made) + "/" : "/tmp/";
        cocos2d::FileUtils::getInstance()->setWritablePath(d);
        return d;
    }();
    return dir;
}

// A name such as "..page.ccbi" is a file of the folder: only a whole ".." step leaves it.
bool inside(const std::string& path, const std::string& folder) {
    if (path.empty()) return true;
    if (path.compare(0, folder.size(), folder) != 0) return false;
    size_t start = folder.size();
    while (true) {
        const size_t end = path.find_first_of("/\\", start);
        if (path.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::setLogQuiet(true);
    scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const std::string& dir = scratch();
    std::ofstream(dir + "doc.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    fightNS::ActivityParser activity(dir);
    activity.parser("doc.json");
    for (const fightNS::ActivityConfig* c : activity.getActivityConfig())
        if (!inside(c->tabBgPath, dir) || !inside(c->extraPath, dir) || !inside(c->tabLabelPath, dir)) std::abort();
    for (const fightNS::ActivityDownloadUnit& u : activity.getDownloadUnits())
        if (!inside(u.localPath, dir)) std::abort();
    fightNS::AnnouncementParser announcement(dir);
    announcement.parser("doc.json");
    for (const fightNS::ActivityDownloadUnit& u : announcement.getDownloadUnits())
        if (!inside(u.localPath, dir)) std::abort();
    // The present files are counted on a later frame.
    cocos2d::Director::getInstance()->mainLoop(0);
    return 0;
}
