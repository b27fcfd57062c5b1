/*
 * Reads sprite sheets into named frames, keeps one reference to each stored frame and looks frames
 * up by name or alias. A sheet passes from its file through a value map to
 * addSpriteFramesWithDictionary, which turns each entry into a frame and stores it with
 * addSpriteFrame. Alongside the frames the cache records which names came from which sheet, so a
 * loaded sheet is not read twice and can be removed as a whole. Removing single frames clears
 * those records, because a sheet listed there would otherwise never be read again to restore them.
 */
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace cocos2d {
namespace {
SpriteFrameCache* g_frameCache = nullptr;

// Sheets that are absent, or whose picture is, by the search paths they were looked for
// under: not damage, and another set of paths may hold them.
std::map<std::string, std::vector<std::string>>& absentSheets() {
    // Being a function static, this record outlives destroyInstance: a new cache still knows which
    // sheets were absent.
    static std::map<std::string, std::vector<std::string>> sheets;
    return sheets;
}

// The numbers of a "{{x,y},{w,h}}", "{x,y}" or "{w,h}" text in order; missing ones are 0.
std::vector<float> numbersOf(const std::string& text, size_t wanted) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    // Everything that cannot start a number is skipped, so braces, commas and spaces need no
    // parsing: "{{2,3},{10,20}}" gives 2, 3, 10, 20, and "{5}" with two wanted gives 5, 0.
    while (*p && numbers.size() < wanted) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            // A lone sign or dot makes strtod consume nothing; without this step past it the loop
            // would never end.
            if (end == p) {
                ++p;
                continue;
            }
            // A number too large for a double, such as 1e999, comes back infinite and is stored as
            // 0.
            numbers.push_back(std::isfinite(v) ? static_cast<float>(v) : 0.0f);
            p = end;
        } else {
            ++p;
        }
    }
    numbers.resize(wanted, 0.0f);
    return numbers;
}

Rect rectFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text, 4);
    return Rect(n[0], n[1], n[2], n[3]);
}

Vec2 pointFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text, 2);
    return Vec2(n[0], n[1]);
}

Size sizeFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text, 2);
    return Size(n[0], n[1]);
}

// Returns a reference into the map, or to the shared Value::Null for an absent key, so the map
// must outlive the result.
const Value& member(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

std::string directoryOf(const std::string& path) {
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/".
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

// Creates the cache on first use; after destroyInstance the next call starts again with an empty
// one.
SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frameCache) g_frameCache = new SpriteFrameCache();
    return g_frameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_frameCache;
    g_frameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                                     std::set<std::string>* names) {
    const ValueMap& metadata = member(dictionary, "metadata").asValueMap();
    // A sheet without metadata is taken as format 0, the layout with one plain number per key.
    const int format = metadata.empty() ? 0 : member(metadata, "format").asInt();
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet format %d is not read", format);
        return;
    }
    for (const auto& [name, entry] : member(dictionary, "frames").asValueMap()) {
        const ValueMap& f = entry.asValueMap();
        if (f.empty()) continue;
        SpriteFrame* frame = nullptr;
        if (format == 0) {
            const Rect rect(member(f, "x").asFloat(), member(f, "y").asFloat(), member(f, "width").asFloat(),
                            member(f, "height").asFloat());
            const Vec2 offset(member(f, "offsetX").asFloat(), member(f, "offsetY").asFloat());
            // The sign of the original size is dropped: a width of -40 becomes 40.
            const Size original(std::fabs(member(f, "originalWidth").asFloat()),
                                std::fabs(member(f, "originalHeight").asFloat()));
            frame = SpriteFrame::createWithTexture(texture, rect, false, offset, original);
        } else if (format == 1 || format == 2) {
            const Rect rect = rectFromString(member(f, "frame").asString());
            // Only format 2 looks at the rotated key; a format 1 entry is stored unrotated
            // whatever it says.
            const bool rotated = format == 2 && member(f, "rotated").asBool();
            frame = SpriteFrame::createWithTexture(texture, rect, rotated, pointFromString(member(f, "offset").asString()),
                                                   sizeFromString(member(f, "sourceSize").asString()));
        } else {
            const Size size = sizeFromString(member(f, "spriteSize").asString());
            const Rect textureRect = rectFromString(member(f, "textureRect").asString());
            // The origin comes from textureRect but the size from spriteSize: textureRect
            // "{{4,8},{32,52}}" with spriteSize "{30,50}" gives the rectangle 4, 8, 30, 50.
            frame = SpriteFrame::createWithTexture(texture, Rect(textureRect.origin, size),
                                                   member(f, "textureRotated").asBool(),
                                                   pointFromString(member(f, "spriteOffset").asString()),
                                                   sizeFromString(member(f, "spriteSourceSize").asString()));
            for (const Value& alias : member(f, "aliases").asValueVector()) {
                const std::string aliasName = alias.asString();
                // An alias points to the frame's name, not to the frame, so it follows a later
                // replacement under that name. If two entries claim the same alias, the one
                // handled last wins.
                if (!aliasName.empty()) aliases_[aliasName] = name;
            }
        }
        addSpriteFrame(frame, name);
        // The names gathered here are what removeSpriteFramesFromFile later removes.
        if (names) names->insert(name);
    }
}

// Loads a sheet together with the picture it names. Failures are sorted into two kinds: refuse and
// remember mark the file through noteDataFault, while missing stores the current search paths, so
// an absent sheet is tried again once those paths differ.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (framesOfFile_.count(plist)) return;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    const std::string& file = fullPath.empty() ? plist : fullPath;
    // Whatever goes wrong is said once and the sheet is not read again: screens ask for their
    // sheets each time they open.
    if (isRefusedData(file)) return;
    const std::vector<std::string>& searchPaths = FileUtils::getInstance()->getSearchPaths();
    auto absent = absentSheets().find(file);
    // The whole list is compared in order: a sheet not found under "a/" is looked for again when
    // the paths become "a/" and "b/".
    if (absent != absentSheets().end() && absent->second == searchPaths) return;
    auto remember = [&] { noteDataFault(file); };
    auto refuse = [&](const std::string& why) {
        log("SpriteFrameCache: sheet \"%s\" %s", plist.c_str(), why.c_str());
        remember();
    };
    auto missing = [&](const std::string& why) {
        log("SpriteFrameCache: sheet \"%s\" %s", plist.c_str(), why.c_str());
        absentSheets()[file] = searchPaths;
    };
    if (fullPath.empty()) return missing("is missing");
    ValueMap dictionary;
    std::string why;
    if (!readValueMap(fullPath, &dictionary, &why)) return refuse("cannot be read: " + why);
    if (dictionary.empty()) return refuse("holds nothing");
    const ValueMap& metadata = member(dictionary, "metadata").asValueMap();
    const int format = metadata.empty() ? 0 : member(metadata, "format").asInt();
    // The format is checked before the last line creates the entry in framesOfFile_; otherwise a
    // sheet that yielded no frames would count as loaded.
    if (format < 0 || format > 3) return refuse("is of format " + std::to_string(format) + ", which is not read");
    std::string textureName = member(metadata, "textureFileName").asString();
    if (!textureName.empty()) {
        if (!acceptDataName(plist, textureName)) return remember();
        // The picture's name is relative to the sheet: "menu.png" named in "ui/menu.plist" becomes
        // "ui/menu.png".
        textureName = directoryOf(plist) + textureName;
    } else {
        // Without a name in the metadata the picture is taken to lie beside the sheet:
        // "ui/menu.plist" leads to "ui/menu.png".
        const size_t dot = plist.rfind('.');
        textureName = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(textureName);
    if (!texture) {
        const std::string why = "has no texture: \"" + textureName + "\" cannot be loaded";
        // A picture that cannot be found may turn up under other search paths, so it counts as
        // missing; one that is found but does not load is refused.
        return FileUtils::getInstance()->fullPathForFilename(textureName).empty() ? missing(why) : refuse(why);
    }
    addSpriteFramesWithDictionary(dictionary, texture, &framesOfFile_[plist]);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(textureFileName);
    if (!texture) {
        log("SpriteFrameCache: texture \"%s\" cannot be loaded", textureFileName.c_str());
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture || framesOfFile_.count(plist)) return;
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    // Nothing is recorded for an empty result, so the next call reads the file again.
    if (dictionary.empty()) return;
    addSpriteFramesWithDictionary(dictionary, texture, &framesOfFile_[plist]);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture) {
    if (!texture) return;
    const ValueMap dictionary =
        FileUtils::getInstance()->getValueMapFromData(plistContent.data(), static_cast<int>(plistContent.size()));
    // Content handed over directly has no sheet name, so its frames are not recorded under any
    // file.
    if (!dictionary.empty()) addSpriteFramesWithDictionary(dictionary, texture, nullptr);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesOfFile_.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    if (!frame) return;
    // Retaining before the release below matters when the same frame is stored again under its
    // name: releasing first could destroy it.
    frame->retain();
    auto it = frames_.find(frameName);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[frameName] = frame;
    }
}

// A real frame name wins over an alias of the same spelling, and an alias is followed one step
// only. The result is not retained for the caller; an alias whose frame has been removed gives
// null.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    auto alias = aliases_.find(name);
    if (alias == aliases_.end()) return nullptr;
    it = frames_.find(alias->second);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
    // Only the cache's own reference is dropped, so frames retained elsewhere live on.
    for (auto& entry : frames_) entry.second->release();
    frames_.clear();
    aliases_.clear();
    framesOfFile_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    bool removed = false;
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means that the cache holds the only reference.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // A sheet that lost frames is read again in full when asked for again.
    if (removed) framesOfFile_.clear();
}

// Takes a stored name only; an alias is not resolved and removes nothing.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
    // The sheet that supplied the frame is not searched for, so all sheets are forgotten and can
    // be read again.
    framesOfFile_.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto file = framesOfFile_.find(plist);
    if (file == framesOfFile_.end()) return;
    for (const std::string& name : file->second) {
        auto it = frames_.find(name);
        // A name may already be gone, for instance after its frame was removed together with a
        // texture.
        if (it == frames_.end()) continue;
        it->second->release();
        frames_.erase(it);
    }
    framesOfFile_.erase(file);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getTexture() == texture) {
            it->second->release();
            // erase returns the next valid iterator, which is why the loop advances by itself only
            // when nothing is removed.
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    framesOfFile_.clear();
}

}  // namespace cocos2d
