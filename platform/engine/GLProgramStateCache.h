#pragma once
#include <map>

namespace cocos2d {

class GLProgram;
class GLProgramState;

// The shared program state of each program; holds a reference to every state it lists.
class GLProgramStateCache {
public:
    static GLProgramStateCache* getInstance();
    static void destroyInstance();

    GLProgramState* getGLProgramState(GLProgram* program) const;
    void addGLProgramState(GLProgram* program, GLProgramState* state);
    void removeAllGLProgramState();

private:
    GLProgramStateCache() = default;
    ~GLProgramStateCache();
    std::map<GLProgram*, GLProgramState*> states_;
};

}  // namespace cocos2d
