#pragma once
#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace cocos2d {

class Image;

// Textures by key: a file's full path with links resolved (every name of one file finds one
// texture), or the key given with an image. The cache holds one
// reference to each; a texture nobody else holds is dropped by removeUnusedTextures. A file
// that cannot be found, read or decoded gives null (logged once) and is not tried again.
class TextureCache : public Ref {
public:
    TextureCache() = default;
    ~TextureCache() override;

    Texture2D* addImage(const std::string& path);
    // For an ETC picture whose path does not contain "_alpha", the picture named by
    // getAlphaUlr is loaded too and attached as its alpha texture (none when it is missing).
    Texture2D* addImage(const std::string& path, Texture2D::PixelFormat format);
    // A texture already cached under `key` is returned as it is.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* addImage(Image* image, const std::string& key, Texture2D::PixelFormat format);

    // By key as given, then by the full path of the key.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    // The alpha picture of an image path: the text before the last "." plus "_alpha.pkm"
    // ("effect/fire.pkm" gives "effect/fire_alpha.pkm"), the whole path plus "_alpha.pkm" when
    // it has no "."; "" with the log line "get Alpha_PKM error" when the "." comes first.
    std::string getAlphaUlr(const std::string& path) const;

    std::string getCachedTextureInfo() const;

    // A 2x2 opaque white texture under "/cc_2x2_white_image", for nodes drawn in colour only.
    Texture2D* getWhiteTexture();

private:
    std::map<std::string, Texture2D*> textures_;
    // Full paths that are not their file's key (a link, a path through one), by the key.
    std::map<std::string, std::string> fileKeys_;
};

}  // namespace cocos2d
