#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// What an announcement page is made from: "xml" rich text, "img" a picture, "ccbi" a layout.
enum AnnouncementResType : int32_t { kAnnouncementNone = 0, kAnnouncementXml = 1, kAnnouncementImg = 2, kAnnouncementCcbi = 3 };

// One announcement page of the downloaded configuration, owned by its parser.
struct AnnouncementConfig {
    AnnouncementResType type = kAnnouncementNone;
    std::string title;
    std::string resPath;  // the local copy under the activity folder
    std::string resUrl;   // where it is downloaded from
};

// One resource file the configuration lists, copied by value.
struct ActivityDownloadUnit {
    std::string fileName;   // after the last "/" or "\" of url; empty without either
    std::string localPath;  // storage folder + "r-path"
    std::string url;        // resource root + "r-path"
    std::string md5;        // expected digest, empty when none was given
};

}  // namespace fightNS
