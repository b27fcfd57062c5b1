#include "modules/active/AnnouncementParser.h"

#include <rapidjson/error/en.h>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ResourceCheck.h"

namespace fightNS {
namespace {

const char* kTag = "cocos2d-x debug info";

const char* stringMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return nullptr;
    return it->value.GetString();
}

AnnouncementResType typeOf(const char* word) {
    if (word == nullptr) return kAnnouncementNone;
    const std::string w(word);
    if (w == "xml") return kAnnouncementXml;
    if (w == "img") return kAnnouncementImg;
    if (w == "ccbi") return kAnnouncementCcbi;
    return kAnnouncementNone;
}

}  // namespace

AnnouncementParser::AnnouncementParser(const std::string& storagePath) : m_storagePath(storagePath) {}

AnnouncementParser::~AnnouncementParser() { clearConfigs(); }

void AnnouncementParser::clearConfigs() {
    for (AnnouncementConfig* config : m_configs) delete config;
    m_configs.clear();
}

std::string AnnouncementParser::getFileNameFromPath(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return std::string();
    return path.substr(cut + 1);
}

bool AnnouncementParser::parser(const std::string& path) {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string full = files->isAbsolutePath(path) ? path : m_storagePath + path;
    if (!files->isFileExist(full)) {
        GameDebugger::sendLog(kTag, 0, "Error: AnnouncementParser - file not exist: %s", path.c_str());
        return true;
    }
    const std::string text = files->getStringFromFile(full);
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        GameDebugger::sendLog(kTag, 0, "Error: Parser Announcement Res Json -- %s",
                              rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    if (!document.IsObject()) {
        GameDebugger::sendLog(kTag, 0, "Error: invalid file content: %s", path.c_str());
        return false;
    }
    const char* root = stringMember(document, "res_root");
    if (root == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: Can not find ROOT-URL for Announcement-Resources");
        return false;
    }
    m_resRoot = root;
    if (m_resRoot.empty() || (m_resRoot.back() != '/' && m_resRoot.back() != '\\')) m_resRoot += '/';
    if (!parserDownloadUnits(document)) return false;
    return parserConfigs(document);
}

bool AnnouncementParser::parserDownloadUnits(const rapidjson::Value& document) {
    auto it = document.FindMember("resources");
    if (it == document.MemberEnd() || !it->value.IsArray()) {
        GameDebugger::sendLog(kTag, 0, "Error: Can't find Right '%s' Element in Res Json!", "resources");
        return false;
    }
    m_downloadUnits.clear();
    for (const rapidjson::Value& element : it->value.GetArray()) {
        if (!element.IsObject()) continue;
        const char* rpath = stringMember(element, "r-path");
        if (rpath == nullptr) continue;
        if (!isSafeResourcePath(rpath)) {
            GameDebugger::sendLog(kTag, 0, "Error: announcement resource path refused: %s", rpath);
            continue;
        }
        ActivityDownloadUnit unit;
        const char* md5 = stringMember(element, "md5");
        unit.md5 = md5 != nullptr ? md5 : "";
        unit.url = m_resRoot + rpath;
        unit.fileName = getFileNameFromPath(unit.url);
        unit.localPath = m_storagePath + rpath;
        if (isResExist(unit.localPath, unit.md5)) {
            // Counted present on a later frame, like a finished download.
            const std::string url = unit.url;
            cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(
                [url] { ActivityHelper::getInstance()->insertUrlToDownloadedSet(url); });
        } else {
            m_downloadUnits.push_back(unit);
        }
    }
    return true;
}

bool AnnouncementParser::parserConfigs(const rapidjson::Value& document) {
    auto it = document.FindMember("config");
    if (it == document.MemberEnd() || !it->value.IsArray()) {
        GameDebugger::sendLog(kTag, 0, "Error: ActivityParser - activity config syntex wrong");
        return false;
    }
    clearConfigs();
    for (const rapidjson::Value& element : it->value.GetArray()) {
        if (!element.IsObject()) continue;
        auto* config = new AnnouncementConfig();
        config->type = typeOf(stringMember(element, "res-type"));
        if (const char* title = stringMember(element, "title")) config->title = title;
        if (const char* res = stringMember(element, "res")) {
            if (isSafeResourcePath(res)) {
                config->resPath = m_storagePath + res;
                config->resUrl = m_resRoot + res;
            } else {
                // The page stays without a file, so it is never made.
                GameDebugger::sendLog(kTag, 0, "Error: announcement page path refused: %s", res);
            }
        }
        m_configs.push_back(config);
    }
    return true;
}

}  // namespace fightNS
