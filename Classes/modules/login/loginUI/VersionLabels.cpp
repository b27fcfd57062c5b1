/*
 * Builds the version texts from files read through FileUtils and writes each into a label the
 * layout registered by name; with a null view or a file that does not exist, the label concerned
 * keeps its text.
 */
#include "modules/login/loginUI/VersionLabels.h"

#include <string>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"

namespace fightNS {
namespace {

void setText(GUILayer* view, const char* name, const std::string& text) {
    // The cast gives null for a node of another type as well, so a layout without such a label is
    // skipped.
    if (auto* label = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name))) label->setString(text);
}

}  // namespace

void fillVersionLabels(GUILayer* view) {
    if (view == nullptr) return;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (files->isFileExist("version.manifest")) {
        const std::string channel = files->isFileExist("version_url") ? files->getStringFromFile("version_url") : "";
        std::string prefix = "ver:";
        if (channel.find("beta") != std::string::npos) prefix = "beta:";
        if (channel.find("alpha") != std::string::npos) prefix = "alpha:";
        setText(view, "ver_num", prefix + files->getStringFromFile("version.manifest"));
    }
    if (files->isFileExist("game_ver.png")) setText(view, "ver_num1", files->getStringFromFile("game_ver.png"));
}

}  // namespace fightNS
