/*
 * Reads one sprite sheet and passes its texture and frames to the owning texture manager. load()
 * fetches texture and list itself, while onLoaded() takes them from a finished load node; both
 * feed loadSpriteFrames, which converts each list entry by format, checks it against the texture
 * and registers it. Both also finish with loadNodeCallBack, on failure as well as on success. The
 * owner deletes the object there, so nothing may touch a member afterwards.
 */
#include "LoaderControler.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "BattleTexManager.h"
#include "LoaderNode.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";

// A missing key gives the shared Null value, so lookups need no test of their own. The result is a
// reference into the map and lives only as long as the map does.
const cocos2d::Value& member(const cocos2d::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? cocos2d::Value::Null : it->second;
}

// The numbers of "{{x,y},{w,h}}", "{x,y}" or "{w,h}" in order; missing ones are 0.
std::vector<float> numbersOf(const std::string& text, size_t wanted) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p != '\0' && numbers.size() < wanted) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        // strtod also skips blanks and accepts words such as "nan", so the first character must
        // itself belong to a number. Otherwise p moves on by one: "{{2,4},{30,40}}" yields 2, 4,
        // 30, 40.
        if (end != p && ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.')) {
            numbers.push_back(static_cast<float>(v));
            p = end;
        } else {
            ++p;
        }
    }
    // Padding to the wanted length lets the callers index the result without a size check, even
    // for an empty text.
    numbers.resize(wanted, 0.0f);
    return numbers;
}

cocos2d::Rect RectFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text, 4);
    return cocos2d::Rect(n[0], n[1], n[2], n[3]);
}
cocos2d::Vec2 PointFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text, 2);
    return cocos2d::Vec2(n[0], n[1]);
}
cocos2d::Size SizeFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text, 2);
    return cocos2d::Size(n[0], n[1]);
}

struct FrameValues {
    cocos2d::Rect rect;
    bool rotated = false;
    cocos2d::Vec2 offset;
    cocos2d::Size original;
};

FrameValues valuesOf(const cocos2d::ValueMap& f, int format) {
    FrameValues v;
    // Format 0 keeps each number under its own key and has no rotation; the sign of the original
    // size is dropped.
    if (format == 0) {
        v.rect = cocos2d::Rect(member(f, "x").asFloat(), member(f, "y").asFloat(), member(f, "width").asFloat(),
                               member(f, "height").asFloat());
        v.offset = cocos2d::Vec2(member(f, "offsetX").asFloat(), member(f, "offsetY").asFloat());
        v.original = cocos2d::Size(std::fabs(member(f, "originalWidth").asFloat()),
                                   std::fabs(member(f, "originalHeight").asFloat()));
    } else if (format == 1 || format == 2) {
        v.rect = RectFromString(member(f, "frame").asString());
        // Format 1 ignores a "rotated" entry; only format 2 honours it.
        v.rotated = format == 2 && member(f, "rotated").asBool();
        v.offset = PointFromString(member(f, "offset").asString());
        v.original = SizeFromString(member(f, "sourceSize").asString());
    } else {
        const cocos2d::Rect textureRect = RectFromString(member(f, "textureRect").asString());
        // Format 3 takes only the position from textureRect; the size comes from spriteSize.
        v.rect = cocos2d::Rect(textureRect.origin, SizeFromString(member(f, "spriteSize").asString()));
        v.rotated = member(f, "textureRotated").asBool();
        v.offset = PointFromString(member(f, "spriteOffset").asString());
        v.original = SizeFromString(member(f, "spriteSourceSize").asString());
    }
    return v;
}

// The region a frame takes in its texture (turned when rotated) lies inside the texture.
bool insideTexture(const FrameValues& v, const cocos2d::Texture2D* texture) {
    // A rotated frame keeps its upright size in the rect but lies on its side in the texture. A 30
    // x 50 frame at (100, 0) then reaches x = 150 and y = 30, so a texture 140 wide refuses it,
    // though unrotated it would end at 130.
    const float w = v.rotated ? v.rect.size.height : v.rect.size.width;
    const float h = v.rotated ? v.rect.size.width : v.rect.size.height;
    const float x = v.rect.origin.x, y = v.rect.origin.y;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return false;
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= texture->getPixelsWide() &&
           y + h <= texture->getPixelsHigh();
}

}  // namespace

LoaderControler::LoaderControler(BattleTexManager* owner, const std::string& name, const std::string& directory)
    : m_owner(owner), m_name(name), m_directory(directory) {}

void LoaderControler::load() {
    std::string path = texturePath();
    cocos2d::TextureCache* textures = cocos2d::Director::getInstance()->getTextureCache();
    cocos2d::Texture2D* texture = textures->addImage(path, cocos2d::Texture2D::PixelFormat::AUTO);
    if (texture == nullptr) {
        GameDebugger::sendLog(kTag, 0, "sheet %s: no texture %s", m_name.c_str(), path.c_str());
    } else {
        const std::string listPath = frameListPath();
        const std::string full = cocos2d::FileUtils::getInstance()->fullPathForFilename(listPath);
        cocos2d::ValueMap list =
            full.empty() ? cocos2d::ValueMap() : cocos2d::FileUtils::getInstance()->getValueMapFromFile(full);
        // This one test covers a list file that was not found, one that could not be read and one
        // without a "frames" map, since all of them lack a MAP value here.
        if (member(list, "frames").getType() != cocos2d::Value::Type::MAP) {
            // Nothing of a sheet without a readable frame list stays behind.
            GameDebugger::sendLog(kTag, 0, "sheet %s: no frame list %s", m_name.c_str(), listPath.c_str());
            textures->removeTexture(texture);
            } else {
            // The owner learns of the texture under the same path that onLoaded checks, which is
            // how a sheet already registered is recognised.
            m_owner->addTexture(path, texture);
            loadSpriteFrames(list, texture);
        }
    }
    // Must stay the last statement: the owner deletes this object in the call.
    m_owner->loadNodeCallBack(this);
}

void LoaderControler::loadSpriteFrames(cocos2d::ValueMap& list, cocos2d::Texture2D* texture) {
    const cocos2d::ValueMap& metadata = member(list, "metadata").asValueMap();
    // A list without metadata is read as format 0.
    const int format = member(list, "metadata").isNull() ? 0 : member(metadata, "format").asInt();
    if (format < 0 || format > 3) {
        GameDebugger::sendLog(kTag, 0, "sheet %s: frame list format %d is not read", m_name.c_str(), format);
        return;
    }
    for (const auto& [name, entry] : member(list, "frames").asValueMap()) {
        if (entry.getType() != cocos2d::Value::Type::MAP) continue;
        const FrameValues v = valuesOf(entry.asValueMap(), format);
        if (!insideTexture(v, texture)) {
            GameDebugger::sendLog(kTag, 0, "sheet %s: frame %s leaves its texture", m_name.c_str(), name.c_str());
            // Only the offending frame is dropped; the rest of the sheet is still registered.
            continue;
        }
        cocos2d::SpriteFrame* frame =
            cocos2d::SpriteFrame::createWithTexture(texture, v.rect, v.rotated, v.offset, v.original);
        // With directory "role/a", frame "1.png" is filed as "role/a/1.png", the same form as the
        // paths LoadDataCache builds for its records.
        std::string key = m_directory + "/" + name;
        m_owner->addSpriteFrame(key, frame);
    }
}

void LoaderControler::onLoaded(LoaderNode* node) {
    std::string path = texturePath();
    // A sheet whose texture the owner already holds is not registered again, so its frames are not
    // created twice. A null node or a node without texture registers nothing but still reports
    // back below.
    if (node != nullptr && node->m_texture != nullptr && m_owner->getTexture(path) == nullptr) {
        m_owner->addTexture(path, node->m_texture);
        loadSpriteFrames(node->m_frames, node->m_texture);
    }
    m_owner->loadNodeCallBack(this);
}

}  // namespace fightNS
