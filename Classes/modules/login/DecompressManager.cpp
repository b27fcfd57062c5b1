/*
 * Unpacks a zip archive entry by entry into a folder and reports progress as a number.
 * startDecompress resolves the paths and starts a thread that runs decompressNow, whose report
 * stores into `precent`, the one value a poller has to read. decompressNow loads the pack, opens
 * it as a ZipArchive and walks its entries in order, making folders and extracting files. The
 * first failure ends the run with -2.
 */
#include "modules/login/DecompressManager.h"

#include <thread>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "modules/common/ZipArchive.h"

namespace fightNS {
namespace {

void log(const char* format, const char* text) { GameDebugger::sendLog("cocos2d-x debug info", 0, format, text); }


}  // namespace

// Atomic because the unpacking thread stores it while another thread reads it.
std::atomic<int> DecompressManager::precent{0};

int DecompressManager::startDecompress() {
    // Reset before the thread starts, so a poller does not take the 100 or -2 of an earlier run
    // for this one.
    precent = 0;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string pack = files->fullPathForFilename("res.jpg");
    const std::string target = files->getWritablePath() + "update/";
    // The paths are captured by value, since the detached thread outlives this call and its
    // locals.
    std::thread([pack, target] { decompressNow(pack, target, [](int p) { precent = p; }); }).detach();
    return 1;
}

// `targetDir` must end in "/": its last character is cut off to make the folder, and entry names
// are appended to it directly.
void DecompressManager::decompressNow(const std::string& packPath, const std::string& targetDir,
                                      const std::function<void(int)>& report) {
    auto fail = [&] { report(-2); };
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->createDirectory(targetDir.substr(0, targetDir.size() - 1));
    const cocos2d::Data data = packPath.empty() ? cocos2d::Data() : files->getDataFromFile(packPath);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "DecompressManager: get zip file size -- %d",
                          static_cast<int>(data.getSize()));
    std::string bytes;
    // A pack that was not found or is empty leaves `bytes` empty; openMemory then returns null and
    // the run ends with -2.
    if (data.getSize() > 0) bytes.assign(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    std::unique_ptr<ZipArchive> zip = ZipArchive::openMemory(std::move(bytes));
    if (zip == nullptr) {
        log("DecompressManager : can not open downloaded zip file %s\n", packPath.c_str());
        return fail();
    }
    const long count = zip->count();
    if (count < 0) {
        log("DecompressManager : can not read file global info of %s\n", packPath.c_str());
        return fail();
    }
    // An archive without entries counts as done. It must return before first(), which is false for
    // it and would be taken for a failure.
    if (count == 0) return report(100);
    if (!zip->first()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "DecompressManager : can not read compressed file info\n");
        return fail();
    }
    for (long i = 0; i < count; ++i) {
        std::string name;
        if (!zip->currentName(name)) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "DecompressManager : can not read compressed file info\n");
            return fail();
        }
        // One refused name stops the whole run; the entry is not skipped. The check also rules out
        // an empty name, which back() below relies on.
        if (!ZipArchive::safeEntryName(name)) {
            log("DecompressManager : entry refused, its name leaves the folder: %s\n", name.c_str());
            return fail();
        }
        const std::string target = targetDir + name;
        if (name.back() == '/') {
            if (!files->createDirectory(target.substr(0, target.size() - 1))) {
                log("DecompressManager : can not create directory %s\n", target.c_str());
                return fail();
            }
        } else {
            int readError = 0;
            switch (zip->extractCurrent(target, 1024, readError)) {
            case ZipArchive::Copy::Done: break;
            case ZipArchive::Copy::OpenFailed:
                log("DecompressManager : can not extract file %s\n", name.c_str());
                return fail();
            case ZipArchive::Copy::CreateFailed:
                log("DecompressManager : can not create decompress destination file %s\n", target.c_str());
                return fail();
            case ZipArchive::Copy::ReadFailed:
                GameDebugger::sendLog("cocos2d-x debug info", 0,
                                      "DecompressManager : can not read zip file %s, error code is %d\n", name.c_str(),
                                      readError);
                return fail();
            }
            // Progress counts entries, not bytes, and folders report nothing: three files give 33,
            // 66 and 100. When a folder comes last, the 100 is left to the report after the loop.
            report(static_cast<int>((i + 1) * 100 / count));
        }
        // next() is also false at the end of the archive, so it is called only while entries
        // remain; a false here is then a real failure.
        if (i + 1 < count && !zip->next()) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "DecompressManager : can not read next file for decompressing\n");
            return fail();
        }
    }
    report(100);
}

// Gives the folder part without its separator: "a/b/c.png" becomes "a/b", and "/c.png" becomes an
// empty text.
std::string DecompressManager::basename(const std::string& path) {
    const size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? path : path.substr(0, at);
}

}  // namespace fightNS
