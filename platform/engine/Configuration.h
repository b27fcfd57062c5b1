#pragma once

namespace cocos2d {

// What the GL context offers the engine's users.
class Configuration {
public:
    static Configuration* getInstance();
    // Vertex array objects are not part of OpenGL ES 2; users set their attributes per draw.
    bool supportsShareableVAO() const { return false; }
    bool supportsNPOT() const { return true; }
    // ETC pictures are decoded on load, so every context takes them.
    bool supportsETC() const { return true; }
    int getMaxTextureSize() const;

private:
    Configuration() = default;
};

}  // namespace cocos2d
