/*
 * Reads fixed-width texts from the config tables and sets sprite frames by name, telling the
 * caller when a row or frame is missing.
 */
#include "modules/tower/ui/task/TaskTables.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace fightNS {

std::optional<std::string> chineseText(int id) {
    const tagChinese* row = taskTables().m_Chinese.getDataById(id);
    if (row == nullptr) return std::nullopt;
    return tableText(row->text, sizeof(row->text));
}

std::string tableText(const char* field, size_t width) {
    // The width is tested first, so a field filled to its last byte isn't read past its end.
    size_t n = 0;
    while (n < width && field[n] != '\0') ++n;
    return std::string(field, n);
}

bool setFrameOf(cocos2d::Sprite* sprite, const std::string& frame) {
    if (sprite == nullptr) return false;
    cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (f == nullptr) return false;
    sprite->setSpriteFrame(f);
    return true;
}

}  // namespace fightNS
