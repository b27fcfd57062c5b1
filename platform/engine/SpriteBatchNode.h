#pragma once
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/TextureProtocol.h"

namespace cocos2d {

class Sprite;
class Texture2D;

// Draws all its sprite descendants (which must show its texture) with one quad command per
// frame, in tree order, each with its own transform relative to the batch node. Children of
// other kinds are refused with a log line. The program is the standard texture-colour
// program, its alpha-texture variant for ETC textures.
class SpriteBatchNode : public Node, public TextureProtocol {
public:
    static constexpr int DEFAULT_CAPACITY = 29;

    static SpriteBatchNode* create(const std::string& fileImage, int capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    ~SpriteBatchNode() override;

    bool initWithTexture(Texture2D* texture, int capacity);
    bool initWithFile(const std::string& fileImage, int capacity);

    Texture2D* getTexture() const override { return texture_; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void addChild(Node* child, int localZOrder) override;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    // Quads drawn in the last visit.
    size_t getQuadCount() const { return quads_.size(); }

private:
    void collect(Node* node, const Mat4& toBatch);

    Texture2D* texture_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    QuadCommand command_;
};

}  // namespace cocos2d
