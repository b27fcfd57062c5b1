#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/Value.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, from single registrations and from sheet ".plist" files of formats
// 0 to 3 (frame rectangles, rotation, offsets, untrimmed sizes; format 3 also aliases). The
// cache holds one reference to each frame. A sheet that is missing, not a plist, of another
// format, or whose texture is unloadable or outside the data folders: one line, never reread.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture is the sheet's "textureFileName" beside the plist, or the plist's own name
    // with ".png" in place of its extension.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // A frame under an existing name replaces it.
    void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
    // By name or alias; null when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrames();
    // Drops the frames nobody else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    // Frames of one sheet dictionary; their names are collected in `names` when given.
    void addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture, std::set<std::string>* names);

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::string> aliases_;
    std::map<std::string, std::set<std::string>> framesOfFile_;
};

}  // namespace cocos2d
