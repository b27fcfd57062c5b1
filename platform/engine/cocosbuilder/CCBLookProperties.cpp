/*
 * Applies a layout's drawing properties to nodes and turns the frames it names into sprite frames,
 * taken from the shared frame cache or made from a whole image. It keeps no state of its own
 * between calls. Property names and types are matched together, and the result tells a loader
 * whether the property was consumed or should go on to its base class.
 */
#include "engine/cocosbuilder/CCBLookProperties.h"

#include "engine/BlendProtocol.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/cocosbuilder/CCBReader.h"

namespace cocosbuilder {

// The reader may be null, as it is for timeline keyframes; it only supplies the layout name for
// log lines.
cocos2d::SpriteFrame* spriteFrameOf(const CCBProperty& p, CCBReader* reader) {
    const std::string& sheet = p.s[0];
    const std::string& name = p.s[1];
    const std::string file = reader != nullptr ? reader->getCurrentFile() : std::string();
    if (name.empty()) return nullptr;
    if (sheet.empty()) {
        cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(name);
        if (texture == nullptr) {
            cocos2d::log("CCBReader: %s: image \"%s\" not found", file.c_str(), name.c_str());
            return nullptr;
        }
        const cocos2d::Size size = texture->getContentSize();
        return cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, size.width, size.height));
    }
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    // Frames are looked up by name alone, and the sheet is loaded only on a miss, so repeated uses
    // of a cached frame do not load it again.
    cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(name);
    if (frame == nullptr) {
        cache->addSpriteFramesWithFile(sheet);
        frame = cache->getSpriteFrameByName(name);
    }
    if (frame == nullptr)
        cocos2d::log("CCBReader: %s: frame \"%s\" not found in \"%s\"", file.c_str(), name.c_str(), sheet.c_str());
    return frame;
}

bool applyLookProperty(cocos2d::Node* node, const CCBProperty& p) {
    if (p.name == "color" && p.type == PropertyType::Color3) {
        node->setColor(cocos2d::Color3B(static_cast<cocos2d::GLubyte>(p.i[0]), static_cast<cocos2d::GLubyte>(p.i[1]),
                                        static_cast<cocos2d::GLubyte>(p.i[2])));
        return true;
    }
    if (p.name == "opacity" && p.type == PropertyType::Byte) {
        node->setOpacity(static_cast<cocos2d::GLubyte>(p.i[0]));
        return true;
    }
    if (p.name == "blendFunc" && p.type == PropertyType::Blendmode) {
        // A node that cannot blend still reports the property as handled, so the caller does not
        // pass it on.
        if (auto* blend = dynamic_cast<cocos2d::BlendProtocol*>(node))
            blend->setBlendFunc(cocos2d::BlendFunc{static_cast<unsigned int>(p.i[0]), static_cast<unsigned int>(p.i[1])});
        return true;
    }
    return false;
}

}  // namespace cocosbuilder
