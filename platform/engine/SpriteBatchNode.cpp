/*
 * Flattens a tree of sprites into one list of quads and hands it to the renderer as a single quad
 * command. Initialisation retains the texture, derives the blend function and program from it and
 * reserves room for quads. Each visible visit empties the list, lets collect bring the
 * descendants' corners into the batch's own space, and gives the batch's world transform to the
 * command. The list and the command are members reused from visit to visit.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace cocos2d {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, int capacity) {
    auto* batch = new SpriteBatchNode();
    if (!batch->initWithFile(fileImage, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new SpriteBatchNode();
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, int capacity) {
    return initWithTexture(Director::getInstance()->getTextureCache()->addImage(fileImage), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!texture) return false;
    setTexture(texture);
    // Capacity is only a reservation: zero or less falls back to DEFAULT_CAPACITY, and the list
    // grows when there are more quads.
    quads_.reserve(static_cast<size_t>(capacity > 0 ? capacity : DEFAULT_CAPACITY));
    std::string name = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR;
    if (texture->getPixelFormat() == Texture2D::PixelFormat::ETC) name += GLProgram::SHADER_FOR_ANDROID;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    // A change of texture replaces any blend function set earlier; passing the texture already
    // held returns above and keeps it.
    blendFunc_ = (!texture_ || texture_->hasPremultipliedAlpha()) ? BlendFunc::ALPHA_PREMULTIPLIED
                                                                  : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        log("SpriteBatchNode: only sprites can be batched; child ignored");
        return;
    }
    if (sprite->getTexture() != texture_) log("SpriteBatchNode: sprite of another texture is drawn with the batch's");
    Node::addChild(child, localZOrder);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    // The tag is written only to a sprite without a parent, so a refused child keeps its own.
    if (child && dynamic_cast<Sprite*>(child) && !child->getParent()) child->setTag(tag);
    addChild(child, localZOrder);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && dynamic_cast<Sprite*>(child) && !child->getParent()) child->setName(name);
    addChild(child, localZOrder);
}

void SpriteBatchNode::collect(Node* node, const Mat4& toBatch) {
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    auto visitChild = [&](Node* child) {
        if (!child->isVisible()) return;
        // Transforms accumulate down the tree: with plain translations, a sprite at (10,0) whose
        // child is at (5,0) puts the child's corner (0,0) at (15,0) in batch space.
        const Mat4 t = toBatch * child->getNodeToParentTransform();
        collect(child, t);
    };
    // Children with negative z go before the node's own quad and the rest after it, which puts
    // them behind and in front. The index i is shared by both loops, so the list has to be ordered
    // by z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitChild(children[i]);
    if (node != this) {
        if (auto* sprite = dynamic_cast<Sprite*>(node)) {
            V3F_C4B_T2F_Quad q = sprite->getQuad();
            q.tl.vertices = toBatch.transformPoint(q.tl.vertices);
            q.bl.vertices = toBatch.transformPoint(q.bl.vertices);
            q.tr.vertices = toBatch.transformPoint(q.tr.vertices);
            q.br.vertices = toBatch.transformPoint(q.br.vertices);
            quads_.push_back(q);
        }
    }
    for (; i < children.size(); ++i) visitChild(children[i]);
}

void SpriteBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t) {
    if (!isVisible()) return;
    quads_.clear();
    // Starting from identity leaves out the batch's own transform; the command receives it below,
    // and including it here would apply it twice.
    collect(this, Mat4::IDENTITY);
    if (quads_.empty() || !texture_ || !getGLProgramState() || !renderer) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    command_.init(getGlobalZOrder(), texture_->getName(), getGLProgramState(), blendFunc_, quads_.data(),
                  static_cast<ssize_t>(quads_.size()), transform);
    command_.setAlphaTextureID(texture_->getAlphaTexture() ? texture_->getAlphaTexture()->getName() : 0);
    renderer->addCommand(&command_);
}

}  // namespace cocos2d
