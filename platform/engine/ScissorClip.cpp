/*
 * Queues two custom commands that set and restore the GL scissor box around what the renderer
 * draws between them. The rectangle is converted in begin, but GL state is read and changed only
 * when the commands run; before_ then records the outer state that after_ puts back.
 */
#include "engine/ScissorClip.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"

namespace cocos2d {

void ScissorClip::begin(Renderer* renderer, const Rect& world, float globalZOrder) {
    // World points to frame pixels, through the design-resolution transform.
    Vec2 origin;
    float sx = 1, sy = 1;
    if (const GLView* glView = Director::getInstance()->getOpenGLView()) {
        origin = glView->getViewPortRect().origin;
        sx = glView->getScaleX();
        sy = glView->getScaleY();
    }
    // Edges are rounded, not the width, so rectangles that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21.
    box_[0] = static_cast<GLint>(std::lround(origin.x + world.origin.x * sx));
    box_[1] = static_cast<GLint>(std::lround(origin.y + world.origin.y * sy));
    box_[2] = static_cast<GLint>(std::lround(origin.x + world.getMaxX() * sx));
    box_[3] = static_cast<GLint>(std::lround(origin.y + world.getMaxY() * sy));
    before_.init(globalZOrder);
    // The box waits on the clip (a capture of it would not fit the function's own room).
    before_.func = [this] {
        const GLint left = box_[0], bottom = box_[1], right = box_[2], top = box_[3];
        parentScissor_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        GLint box[4] = {left, bottom, right - left, top - bottom};
        if (parentScissor_) {
            glGetIntegerv(GL_SCISSOR_BOX, parentBox_);
            const GLint l = std::max(left, parentBox_[0]), b = std::max(bottom, parentBox_[1]);
            const GLint r = std::min(right, parentBox_[0] + parentBox_[2]);
            const GLint t = std::min(top, parentBox_[1] + parentBox_[3]);
            box[0] = l;
            box[1] = b;
            // Boxes that do not overlap would give a negative size, which glScissor rejects. An
            // outer right edge of 100 and a left edge of 120 give width 0, so nothing shows.
            box[2] = std::max(0, r - l);
            box[3] = std::max(0, t - b);
        } else {
            glEnable(GL_SCISSOR_TEST);
        }
        glScissor(box[0], box[1], box[2], box[3]);
    };
    renderer->addCommand(&before_);
}

void ScissorClip::end(Renderer* renderer, float globalZOrder) {
    after_.init(globalZOrder);
    // Relies on before_ having run first in the same frame.
    after_.func = [this] {
        if (parentScissor_)
            glScissor(parentBox_[0], parentBox_[1], parentBox_[2], parentBox_[3]);
        else
            glDisable(GL_SCISSOR_TEST);
    };
    renderer->addCommand(&after_);
}

}  // namespace cocos2d
