/*
 * Clips by queueing GL commands around the drawing of the stencil and the children. During visit
 * the node claims one stencil bit for its nesting level, then queues a command that prepares the
 * bit, the stencil's own drawing, a command that turns the bit into a test, the children, and a
 * command that puts the outer level's test back. The level counter moves on before the queued
 * functions run, so they capture their masks by value.
 */
#include "engine/ClippingNode.h"

#include <GLES2/gl2.h>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace cocos2d {
namespace {
// The nesting level of the clipping node being visited; -1 outside any.
int g_layer = -1;
const int kMaxLayers = 8;
}  // namespace

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode();
    node->init();
    node->autorelease();
    return node;
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->init(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained before the old one is released. Enter and exit are passed on
    // only while running; otherwise onEnter does it later.
    if (stencil) stencil->retain();
    if (stencil_) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::applyAlphaTest(Node* node) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV);
    GLProgramState* current = node->getGLProgramState();
    // Visiting repeats, so a node that already has this program and threshold keeps its state. The
    // -1 default stands for a threshold not set yet.
    if (program && current && !(current->getGLProgram() == program &&
                                current->getUniformFloat(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, -1) == alphaThreshold_)) {
        GLProgramState* state = GLProgramState::create(program);
        state->setUniformFloat(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, alphaThreshold_);
        node->setGLProgramState(state);
    }
    for (Node* child : node->getChildren()) applyAlphaTest(child);
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    // Levels 0 to 7 fit; with g_layer at 7 a further node draws without its own clip, though the
    // outer tests still apply.
    if (stencil_ && g_layer + 1 >= kMaxLayers) {
        log("ClippingNode: nested deeper than %d; drawn unclipped", kMaxLayers);
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (!stencil_ || !stencil_->isVisible()) {
        // No stencil clips nothing; an invisible one hides everything unless inverted.
        if (inverted_ || !stencil_) Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    ++g_layer;
    // At the second level g_layer is 1, so mask is 2 and lower is 1, the bits of all enclosing
    // levels.
    const GLuint mask = 1u << g_layer;
    const GLuint lower = mask - 1;
    const bool inverted = inverted_;
    const bool outermost = g_layer == 0;
    if (alphaThreshold_ < 1) applyAlphaTest(stencil_);

    beforeVisit_.init(getGlobalZOrder());
    beforeVisit_.func = [mask, inverted]() {
        glEnable(GL_STENCIL_TEST);
        // The write mask also limits glClear, so the bits of the enclosing levels survive.
        glStencilMask(mask);
        glClearStencil(inverted ? static_cast<GLint>(mask) : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        // Stencil pixels never reach the colour buffer; they only mark their bit.
        glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
        // GL_NEVER fails every fragment, so only the first operation counts: it sets the bit, or
        // zeroes it when inverted, where the clear had set it.
        glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    };
    renderer->addCommand(&beforeVisit_);

    const Mat4 transform = parentTransform * getNodeToParentTransform();
    stencil_->visit(renderer, transform, parentFlags);

    afterDrawStencil_.init(getGlobalZOrder());
    afterDrawStencil_.func = [mask, lower]() {
        glStencilMask(0);
        // Children pass only where this bit and all lower ones are set; at the second level that
        // is the value 3 under mask 3.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(mask | lower), mask | lower);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    };
    renderer->addCommand(&afterDrawStencil_);

    Node::visit(renderer, parentTransform, parentFlags);

    afterVisit_.init(getGlobalZOrder());
    afterVisit_.func = [lower, outermost]() {
        if (outermost) {
            glDisable(GL_STENCIL_TEST);
        } else {
            // This equals the parent's own test; write mask and operations still stand as the
            // parent left them.
            glStencilFunc(GL_EQUAL, static_cast<GLint>(lower), lower);
        }
    };
    renderer->addCommand(&afterVisit_);
    --g_layer;
}

}  // namespace cocos2d
