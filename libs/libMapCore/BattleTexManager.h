#pragma once
#include <list>
#include <map>
#include <set>
#include <string>

#include "TBaseHandle.h"

namespace cocos2d {
class SpriteFrame;
class Texture2D;
class __Dictionary;
}  // namespace cocos2d

namespace fightNS {

class LoaderControler;
class LoaderNodeManager;

// The battle's textures and sprite frames, kept apart from the engine's shared frame cache and
// dropped together by relaseTexs. A frame is asked for by image path; the image
// "DIR/FOLDER/F.png" lives in the sheet DIR/FOLDER/FOLDER (.pvr.ccz and .plist), whose frames
// are kept under DIR/FOLDER + "/" + frame name. A request is served at once when the frame is
// known, else when its sheet has loaded (each sheet loads once); a request for a frame that no
// loaded sheet holds waits until relaseTexs. Main thread only.
class BattleTexManager {
public:
    BattleTexManager();
    ~BattleTexManager();

    template <class T>
    void addSyncLoad(std::string& path, TSpriteFrameHandle<T>& handle) {
        if (cocos2d::SpriteFrame* frame = findFrame(path)) {
            handle.callBack(frame);
            return;
        }
        __addSyncLoadNode(path, new TSpriteFrameHandle<T>(handle));
    }

    // Null when absent.
    cocos2d::Texture2D* getTexture(std::string& path);
    void addTexture(std::string& path, cocos2d::Texture2D* texture);
    // Stores the frame and serves, in registration order, the handles waiting for the key.
    void addSpriteFrame(std::string& key, cocos2d::SpriteFrame* spriteFrame);
    // Forgets a finished sheet load and deletes its controller.
    void loadNodeCallBack(LoaderControler* controler);
    // Sheet loads in progress.
    int getLoaderControlerCount() const { return static_cast<int>(m_loadingSheets.size()); }
    // Empties the completion queue, removes every battle texture from the engine's texture
    // cache and forgets frames, controllers and waiting handles.
    void relaseTexs();

    cocos2d::SpriteFrame* findFrame(const std::string& key) const;
    size_t waitingHandleCount() const;
    size_t textureCount() const;
    size_t frameCount() const;
    LoaderNodeManager* getLoaderNodeManager() const { return m_loaderNodeManager; }

    // The sheet of an image path: its directory ("role/hero1") and base ("role/hero1/hero1").
    // False for a path without a directory.
    static bool sheetOf(const std::string& path, std::string& directory, std::string& base);

private:
    void __addSyncLoadNode(std::string& path, TBaseHandle* handle);
    void __addCallBack(const std::string& key, TBaseHandle* handle);

    std::map<std::string, LoaderControler*> m_loadingSheets;
    LoaderNodeManager* m_loaderNodeManager;
    cocos2d::__Dictionary* m_textures;
    cocos2d::__Dictionary* m_spriteFrames;
    std::map<std::string, std::list<TBaseHandle*>*> m_callBacks;
    // Sheets loaded or found unreadable; none is read twice before relaseTexs.
    std::set<std::string> m_triedSheets;
};

}  // namespace fightNS
