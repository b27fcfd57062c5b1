#pragma once

namespace cocos2d {
class GLProgram;
}

// The battle's own sprite programs, built once from the shader files and kept in the engine's
// program cache under fixed names, where the battle's frame configurations fetch them.
class GLProgramCreator {
public:
    static const char* SPRITE_DEFAULT;        // "SPRITE_DEFAULT"
    static const char* PURE_COLOR_SPRITE;     // "COLOR_SPRITE"
    static const char* GRAY_SPRITE;           // "GRAY_SPRITE"
    static const char* COLOR_PERCENT_SPRITE;  // "COLOR_PERCENT_SPRITE", float uniform "colorpercent"

    // Reads both files whole through the search paths, compiles, links and updates the
    // uniforms. A file that is missing, empty or does not compile is named on the log, and the
    // program (not linked) draws nothing. Autoreleased.
    static cocos2d::GLProgram* createShader(const char* fragmentFile, const char* vertexFile);

    // Builds the four programs and adds them to the program cache.
    static void init();
    // Whether the last init linked all four.
    static bool allBuilt();
};
