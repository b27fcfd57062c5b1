#pragma once

namespace cocos2d {

// One unit of drawing queued on the renderer during a visit; drawn after the visit in order
// of global z (equal z in the order queued).
class RenderCommand {
public:
    enum class Type { UNKNOWN_COMMAND, QUAD_COMMAND, CUSTOM_COMMAND };
    virtual ~RenderCommand() = default;
    Type getType() const { return type_; }
    float getGlobalOrder() const { return globalOrder_; }

protected:
    RenderCommand() = default;
    Type type_ = Type::UNKNOWN_COMMAND;
    float globalOrder_ = 0;
};

}  // namespace cocos2d
