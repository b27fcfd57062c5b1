/*
 * Tests and cleans text by walking the word table row by row with a plain substring search.
 */
#include "game/DirtyWordsManage.h"

#include <cstring>
#include <string_view>

#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
// The length is bounded by the field size, so a word that fills its field needs no terminator. The
// view points into the table row.
std::string_view wordOf(const tagDirtyWords& row) { return std::string_view(row.word, strnlen(row.word, sizeof(row.word))); }
}  // namespace

bool DirtyWordsManage::isIncludeDirtyWords(std::string& text) {
    const ResMapTempete<tagDirtyWords>& words = GameConfigData::getInstance()->m_DirtyWords;
    for (int i = 0; i < words.getCount(); ++i) {
        const std::string_view w = wordOf(words.getData()[i]);
        if (text.size() >= w.size() && text.find(w) != std::string::npos) return true;
    }
    return false;
}

bool DirtyWordsManage::isIncludeDirtyWords(const char* text) {
    std::string copy(text != nullptr ? text : "");
    return isIncludeDirtyWords(copy);
}

// The search resumes behind each star: the word "ab" turns "xabab" into "x*ab", then "x**".
std::string DirtyWordsManage::checkTheStrAndChange(std::string& text) {
    const ResMapTempete<tagDirtyWords>& words = GameConfigData::getInstance()->m_DirtyWords;
    for (int i = 0; i < words.getCount(); ++i) {
        const std::string_view w = wordOf(words.getData()[i]);
        if (text.size() < w.size()) continue;
        // An empty word is found at every position, so in the loop below each inserted star would
        // lengthen the text and the search would never end.
        if (w.empty()) {
            text.insert(0, "*");
            continue;
        }
        // Every occurrence goes: a filter that leaves the second one readable filters nothing.
        for (size_t pos = text.find(w); pos != std::string::npos; pos = text.find(w, pos + 1)) text.replace(pos, w.size(), "*");
    }
    return text;
}

}  // namespace fightNS
