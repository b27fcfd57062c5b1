#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "modules/active/AnnouncementConfig.h"

namespace fightNS {

// What the activity and announcement documents share: the file's reading, the resource root
// and the resource list. Paths from a document that are absolute or climb out with ".." are
// refused with a log line, so nothing outside the storage folder is read or written.
namespace ActivityDocument {

// The words of one document in its log lines: "Activity" or "Announcement".
struct Words {
    const char* parserName;  // "ActivityParser"
    const char* kind;        // "Activity"
};

enum class Read { Missing, Failed, Object };
// Reads `path` (under `storage` unless absolute) into `document`: Missing when there is no
// file, Failed (with its log line) when it does not parse or is no object.
Read read(const std::string& path, const std::string& storage, const Words& words, rapidjson::Document& document);
// "res_root" with a final separator, into `root`; false with a log line when there is none.
bool readRoot(const rapidjson::Value& document, const Words& words, std::string& root);
// The "resources" array, or null with a log line.
const rapidjson::Value* resources(const rapidjson::Value& document);
// The units of `array` in order: one present on disk with its digest is reported present to
// the activity service on a later frame, the others are appended to `units`. `from` names the
// document and list in the line of a refused path.
void readUnits(const rapidjson::Value& array, const std::string& root, const std::string& storage,
               const std::string& from, std::vector<ActivityDownloadUnit>& units);
// A safe resource path member: `path` = storage + value, `url` = root + value; untouched when
// the member is missing, not text or refused (with a line naming `from` and the path).
void readPathMember(const rapidjson::Value& object, const char* name, const std::string& root,
                    const std::string& storage, const std::string& from, std::string& path, std::string& url);
// How lines name what a path of `document` is for: "activity.json (activity page)".
std::string source(const std::string& document, const char* what);
// The text of a string member, or null.
const char* stringMember(const rapidjson::Value& object, const char* name);
// The text after the last "/" or "\"; empty without either.
std::string fileName(const std::string& path);

}  // namespace ActivityDocument
}  // namespace fightNS
