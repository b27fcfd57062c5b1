/*
 * Turns a JSON file on disk into resource addresses and local paths for its callers. A caller
 * first has the file read and checked to be an object, then takes the root from it, then the
 * resource array, because the member lookups need an object and the addresses are built on the
 * root. Listed files that pass the disk check go to the activity service, the rest to the caller's
 * download list. The functions keep no state between calls.
 */
#include "modules/active/ActivityDocument.h"

#include <rapidjson/error/en.h>

#include "comm/GameDebugger.h"
#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ResourceCheck.h"

namespace fightNS {
namespace ActivityDocument {
namespace {
const char* kTag = "cocos2d-x debug info";
}  // namespace

// The pointer belongs to `object`, so it must be copied before the document is parsed again or
// destroyed. `object` has to be a JSON object, as FindMember requires one.
const char* stringMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return nullptr;
    return it->value.GetString();
}

// Cuts at whichever separator comes last: "img/a.png" has it at index 3 and gives "a.png"; a path
// ending in a separator gives an empty name.
std::string fileName(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return std::string();
    return path.substr(cut + 1);
}

Read read(const std::string& path, const std::string& storage, const Words& words, rapidjson::Document& document) {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string full = files->isAbsolutePath(path) ? path : storage + path;
    if (!files->isFileExist(full)) {
        GameDebugger::sendLog(kTag, 0, "Error: %s - file not exist: %s", words.parserName, path.c_str());
        return Read::Missing;
    }
    const std::string text = files->getStringFromFile(full);
    // This Parse copies the strings into the document, so `text` may go out of scope when the
    // function returns.
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        GameDebugger::sendLog(kTag, 0, "Error: Parser %s Res Json -- %s", words.kind,
                              rapidjson::GetParseError_En(document.GetParseError()));
        return Read::Failed;
    }
    if (!document.IsObject()) {
        GameDebugger::sendLog(kTag, 0, "Error: invalid file content: %s", path.c_str());
        return Read::Failed;
    }
    return Read::Object;
}

bool readRoot(const rapidjson::Value& document, const Words& words, std::string& root) {
    const char* value = stringMember(document, "res_root");
    if (value == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: Can not find ROOT-URL for %s-Resources", words.kind);
        return false;
    }
    root = value;
    // Callers append relative paths directly, so "res" must become "res/"; a final backslash also
    // counts as a separator and is kept.
    if (root.empty() || (root.back() != '/' && root.back() != '\\')) root += '/';
    return true;
}

const rapidjson::Value* resources(const rapidjson::Value& document) {
    auto it = document.FindMember("resources");
    if (it == document.MemberEnd() || !it->value.IsArray()) {
        GameDebugger::sendLog(kTag, 0, "Error: Can't find Right '%s' Element in Res Json!", "resources");
        return nullptr;
    }
    return &it->value;
}

// With root "r/" and an r-path of "img/a.png", the address is "r/img/a.png", the file name "a.png"
// and the local path `storage` plus "img/a.png". Elements that are no object, have no text r-path
// or are refused are skipped, and the rest of the list goes on.
void readUnits(const rapidjson::Value& array, const std::string& root, const std::string& storage,
               const std::string& from, std::vector<ActivityDownloadUnit>& units) {
    for (const rapidjson::Value& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const char* rpath = stringMember(element, "r-path");
        if (rpath == nullptr) continue;
        if (!cocos2d::acceptDataName(from, rpath)) continue;
        ActivityDownloadUnit unit;
        const char* md5 = stringMember(element, "md5");
        // A missing digest must not reach std::string as a null pointer.
        unit.md5 = md5 != nullptr ? md5 : "";
        unit.url = root + rpath;
        unit.fileName = fileName(unit.url);
        unit.localPath = storage + rpath;
        if (isResExist(unit.localPath, unit.md5)) {
            // Counted present on a later frame, like a finished download.
            const std::string url = unit.url;
            cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(
                [url] { ActivityHelper::getInstance()->insertUrlToDownloadedSet(url); });
        } else {
            units.push_back(unit);
        }
    }
}

void readPathMember(const rapidjson::Value& object, const char* name, const std::string& root,
                    const std::string& storage, const std::string& from, std::string& path, std::string& url) {
    const char* value = stringMember(object, name);
    if (value == nullptr) return;
    // A refused entry stays without that file, so it is never shown.
    if (!cocos2d::acceptDataName(from, value)) return;
    path = storage + value;
    url = root + value;
}

std::string source(const std::string& document, const char* what) { return document + " (" + what + ")"; }

}  // namespace ActivityDocument
}  // namespace fightNS
