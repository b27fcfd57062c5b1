#pragma once
#include <functional>

#include "engine/RenderCommand.h"

namespace cocos2d {

// Runs `func` with the GL context current when its turn comes.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() { type_ = Type::CUSTOM_COMMAND; }
    void init(float globalOrder) { globalOrder_ = globalOrder; }
    void execute() const {
        if (func) func();
    }
    std::function<void()> func;
};

}  // namespace cocos2d
