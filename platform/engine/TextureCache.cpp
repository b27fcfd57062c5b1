/*
 * Turns image files and in-memory images into textures, and hands back the same texture when a
 * picture is asked for again. A file request first consults the recorded failures, then resolves
 * the name to a full path, then looks for a texture under that path and under its link-free form;
 * only after that is the file decoded. Results go into textures_, whose entries own one reference
 * each, so a returned pointer is borrowed and a user who keeps it must retain it. Failures live
 * outside the class in a table keyed by the cache's address, which the destructor has to clear.
 */
#include "engine/TextureCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace cocos2d {
namespace {

// The names each cache failed to read, as they were asked for. A damaged picture is named once
// and not read again; an absent one only while the search paths it was looked for under stay:
// another test's or scene's paths may hold it.
struct Failures {
    std::set<std::string> damaged;
    // Maps a missing name to the search paths in force when the lookup failed.
    std::map<std::string, std::vector<std::string>> absentUnder;
};

// A std::map keeps references to its elements valid while others are inserted, so addImage can
// hold its Failures across the nested call that loads an alpha picture.
std::map<const TextureCache*, Failures>& failures() {
    static std::map<const TextureCache*, Failures> all;
    return all;
}

Failures& failuresOf(const TextureCache* cache) { return failures()[cache]; }

void forgetFailures(const TextureCache* cache) { failures().erase(cache); }

// The key of a file's texture: its path with links resolved, so that every name of one file
// finds one texture (a sheet packed into an atlas keeps its own picture name as a link).
std::string fileKey(const std::string& fullPath) {
    // With an error code canonical does not throw; when it fails, the unresolved path serves as
    // the key.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(fullPath, ec);
    return ec ? fullPath : real.string();
}

// The whole list must match, order included. A name that failed under paths A and B is looked up
// again once the list becomes B, A or gains a C.
bool knownAbsent(const Failures& f, const std::string& path) {
    auto it = f.absentUnder.find(path);
    return it != f.absentUnder.end() && it->second == FileUtils::getInstance()->getSearchPaths();
}

}  // namespace

TextureCache::~TextureCache() {
    removeAllTextures();
    // The table is keyed by address, so an entry left behind would be inherited by a later cache
    // allocated at the same place.
    forgetFailures(this);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    return addImage(path, Texture2D::PixelFormat::AUTO);
}

Texture2D* TextureCache::addImage(const std::string& path, Texture2D::PixelFormat format) {
    Failures& failed = failuresOf(this);
    // This comes before the path lookup, so a known failure costs no file search and writes no
    // second log line.
    if (failed.damaged.count(path) != 0 || knownAbsent(failed, path)) return nullptr;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        if (!path.empty()) {
            // Not counted as damage: screens ask for optional pictures the data may not have.
            log("TextureCache: no file \"%s\"", path.c_str());
            // Overwrites the list from an earlier failure, so just the latest set of paths is
            // remembered for a name.
            failed.absentUnder[path] = FileUtils::getInstance()->getSearchPaths();
        }
        return nullptr;
    }
    // A full path that is already its own key ends here, without asking the file system to resolve
    // links.
    auto it = textures_.find(fullPath);
    if (it != textures_.end()) return it->second;
    // Links resolved earlier are reused. If "a.png" links to "atlas.png", the first request stores
    // that pair, and later ones go straight to the texture under "atlas.png".
    auto known = fileKeys_.find(fullPath);
    const std::string key = known != fileKeys_.end() ? known->second : fileKey(fullPath);
    if (key != fullPath) {
        fileKeys_[fullPath] = key;
        // The file may have been loaded already under its real name or through another link.
        if ((it = textures_.find(key)) != textures_.end()) return it->second;
    }

    auto* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(fullPath)) {
        texture = new Texture2D();
        if (texture->initWithImage(image, format)) {
            // The reference that came with new passes to the map; it is given up in the remove
            // methods.
            textures_[key] = texture;
        } else {
            texture->release();
            texture = nullptr;
        }
    }
    // The picture is needed just while the texture is initialised, so it is released on success
    // and failure alike.
    image->release();
    if (texture == nullptr) {
        // Recorded under the name as asked, not the full path, because the check at the top runs
        // before the path is known.
        failed.damaged.insert(path);  // the image reader has named it once
        noteDataFault(fullPath);
    }
    // Reached on a fresh load alone, since cached textures returned earlier. The "_alpha" test
    // also ends the recursion: the alpha name contains that text, so its own load does not look
    // for a further alpha picture.
    if (texture && texture->getPixelFormat() == Texture2D::PixelFormat::ETC &&
        path.find("_alpha") == std::string::npos) {
        const std::string alphaPath = getAlphaUlr(path);
        if (!alphaPath.empty()) texture->setAlphaTexture(addImage(alphaPath, Texture2D::PixelFormat::AUTO));
    }
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    return addImage(image, key, Texture2D::PixelFormat::AUTO);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key, Texture2D::PixelFormat format) {
    // An empty key is refused along with a null image. The caller keeps its own reference to the
    // image in every case.
    if (!image || key.empty()) return nullptr;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image, format)) {
        texture->release();
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

// A pure lookup: it loads nothing and records no failure. The key as given goes first, which is
// how textures added from an image under an invented key are found.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
    if (fullPath.empty()) return nullptr;
    it = textures_.find(fullPath);
    if (it == textures_.end()) it = textures_.find(fileKey(fullPath));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Walks the whole map, as the texture is known by pointer and not by key, and drops each entry
    // that holds it.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Resolves the name in the same order as getTextureForKey. Users that retained the texture keep it
// alive; the cache merely stops finding it.
void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
        it = textures_.find(fullPath);
        if (it == textures_.end() && !fullPath.empty()) it = textures_.find(fileKey(fullPath));
    }
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeUnusedTextures() {
    // Dropping an ETC texture releases its alpha texture, which may then be unused in turn.
    bool removed = true;
    while (removed) {
        removed = false;
        for (auto it = textures_.begin(); it != textures_.end();) {
            // A count of 1 means the cache's own reference is the last one.
            if (it->second->getReferenceCount() == 1) {
                it->second->release();
                it = textures_.erase(it);
                // Asks for another pass, because the alpha texture freed here may sit earlier in
                // the map than the iterator. The loop ends after a pass that drops nothing.
                removed = true;
            } else {
                ++it;
            }
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The map is emptied before anything is released, so code run by a release sees an empty cache
    // and not half-freed entries. Recorded failures and resolved links stay.
    textures.swap(textures_);
    for (auto& entry : textures) entry.second->release();
}

std::string TextureCache::getAlphaUlr(const std::string& path) const {
    const size_t dot = path.rfind('.');
    if (path.empty() || dot == std::string::npos) return path + "_alpha.pkm";
    // A name such as ".pkm" has no text before the dot to build on; the empty result makes
    // addImage skip the alpha picture.
    if (dot == 0) {
        log("get Alpha_PKM error");
        return "";
    }
    return path.substr(0, dot) + "_alpha.pkm";
}

Texture2D* TextureCache::getWhiteTexture() {
    static const std::string kWhiteKey = "/cc_2x2_white_image";  // a key made once: asked every frame
    auto it = textures_.find(kWhiteKey);
    if (it != textures_.end()) return it->second;
    // 2 x 2 pixels of 4 bytes make 16, and 255 in every byte gives full colour and full opacity.
    unsigned char white[16];
    std::memset(white, 255, sizeof(white));
    auto* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithRawData(white, sizeof(white), 2, 2, 8, true)) texture = addImage(image, kWhiteKey);
    image->release();
    return texture;
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    for (const auto& entry : textures_) {
        // snprintf cuts an entry longer than 511 characters, which then also loses its newline.
        char line[512];
        std::snprintf(line, sizeof(line), "\"%s\" rc=%u %s\n", entry.first.c_str(),
                      entry.second->getReferenceCount(), entry.second->getDescription().c_str());
        info += line;
    }
    return info;
}

}  // namespace cocos2d
