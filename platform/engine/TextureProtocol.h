#pragma once
#include "engine/BlendProtocol.h"

namespace cocos2d {

class Texture2D;

// Something drawn from one texture.
class TextureProtocol : public BlendProtocol {
public:
    virtual Texture2D* getTexture() const = 0;
    virtual void setTexture(Texture2D* texture) = 0;
};

}  // namespace cocos2d
