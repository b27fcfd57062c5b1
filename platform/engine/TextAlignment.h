#pragma once
#include <string>

namespace cocos2d {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A font file and the size to draw it at; an outline size above 0 draws an outline.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const char* filePath, float size = 12, bool distanceField = false, int outline = 0)
        : fontFilePath(filePath ? filePath : ""), fontSize(size), distanceFieldEnabled(distanceField),
          outlineSize(outline) {}
};

}  // namespace cocos2d
