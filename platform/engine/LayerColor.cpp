/*
 * Draws a solid rectangle as one textured quad using the shared white texture, with the colour
 * carried by the vertices. Every init path ends in the three-argument initWithColor, which sets
 * texture coordinates, shader, colour and size. After that setContentSize keeps the corners equal
 * to the content size, updateColor copies the displayed colour into them, and draw queues the
 * quad.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace cocos2d {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    layer->initWithColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size& win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Sizes the layer to the window first; the setContentSize below replaces that, so a 100 x 50
    // layer ends with 100 x 50 corners.
    Layer::init();
    quad_.tl.texCoords = Tex2F(0, 0);
    quad_.bl.texCoords = Tex2F(0, 1);
    quad_.tr.texCoords = Tex2F(1, 0);
    quad_.br.texCoords = Tex2F(1, 1);
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    Node::setColor(Color3B(color.r, color.g, color.b));
    // Alpha travels as the node's opacity: (255, 0, 0, 128) becomes colour (255, 0, 0) and opacity
    // 128.
    Node::setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    quad_.bl.vertices = Vec3(0, 0, 0);
    quad_.br.vertices = Vec3(size.width, 0, 0);
    quad_.tl.vertices = Vec3(0, size.height, 0);
    quad_.tr.vertices = Vec3(size.width, size.height, 0);
}

void LayerColor::changeWidth(float width) {
    // Going through setContentSize moves the quad's corners along with the size.
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::updateColor() {
    // Takes the displayed values, not the ones set on this node, and gives all four corners the
    // same colour, so there is no gradient.
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = color;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    Texture2D* white = Director::getInstance()->getTextureCache()->getWhiteTexture();
    if (!renderer || !white || !getGLProgramState()) return;
    // The command and the quad are passed by address, which is why both are members and not locals
    // of draw.
    command_.init(getGlobalZOrder(), white->getName(), getGLProgramState(), blendFunc_, &quad_, 1, transform);
    renderer->addCommand(&command_);
}

}  // namespace cocos2d
