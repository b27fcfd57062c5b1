/*
 * Asks the driver for its texture limit only while GL::isDrawing() holds, and otherwise answers
 * 4096.
 */
#include "engine/Configuration.h"

#include <GLES2/gl2.h>

#include "engine/GLStateCache.h"

namespace cocos2d {

Configuration* Configuration::getInstance() {
    static Configuration instance;
    return &instance;
}

int Configuration::getMaxTextureSize() const {
    GLint size = 4096;
    if (GL::isDrawing()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

}  // namespace cocos2d
