#pragma once
#include <string>

#include "engine/Value.h"

namespace cocos2d {
class Texture2D;
}

namespace fightNS {

class BattleTexManager;
class LoaderNode;

// Loads one sprite sheet for the battle texture manager: the texture BASE.pvr.ccz and the frame
// list BASE.plist (formats 0 to 3), every frame handed to the owner under directory + "/" +
// frame name. A sheet whose texture or list is missing or damaged loads nothing (one log line);
// a frame whose rectangle leaves its texture is skipped with a log line.
class LoaderControler {
public:
    LoaderControler(BattleTexManager* owner, const std::string& name, const std::string& directory);

    // Loads now and ends by handing itself back to the owner, which deletes it.
    void load();
    void loadSpriteFrames(cocos2d::ValueMap& list, cocos2d::Texture2D* texture);
    // Completion of a deferred load (through LoaderNodeManager); hands itself back too.
    void onLoaded(LoaderNode* node);

    const std::string& getName() const { return m_name; }
    const std::string& getDirectory() const { return m_directory; }
    std::string texturePath() const { return m_name + ".pvr.ccz"; }
    std::string frameListPath() const { return m_name + ".plist"; }

private:
    BattleTexManager* m_owner;
    std::string m_name;
    std::string m_directory;
};

}  // namespace fightNS
