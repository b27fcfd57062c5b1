#pragma once

namespace cocos2d {
class GLProgramState;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Normal drawing: installs the one shared state of the "SPRITE_DEFAULT" program on its target.
// Configurations are plain values; the sprite keeps the program state, not the configuration.
class GFrameConfigNomal {
public:
    virtual ~GFrameConfigNomal() = default;

    // The state this configuration installs; null (with a log line) when its program is not
    // in the program cache.
    virtual cocos2d::GLProgramState* getProgramState();
    // Installs the state on the target; nothing without a target or a state.
    virtual void config();

    // Gives `node` the shared state of normal drawing when that program is loaded (quietly
    // nothing when not): a fighter's shadow and bar drawn with its body's program and blend
    // share the body's call.
    static void shareWith(cocos2d::Node* node);

    // The sprite it was last applied to; none until applied.
    cocos2d::Sprite* m_target = nullptr;

protected:
    static cocos2d::GLProgramState* newStateOf(const char* programName);
    void install(cocos2d::GLProgramState* state);
};

}  // namespace fightNS
