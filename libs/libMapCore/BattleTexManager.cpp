/*
 * Loads battle sprite sheets on demand and hands their frames to the handles that asked for them.
 * A request for an unknown frame is parked under its image path, and its sheet is started unless
 * it is loading or was tried before. addSpriteFrame later stores the frame and serves the parked
 * handles, and loadNodeCallBack drops the finished controller. Parked handles belong to this
 * class, which deletes them after the call or in relaseTexs.
 */
#include "BattleTexManager.h"

#include "LoaderControler.h"
#include "LoaderNodeManager.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace fightNS {

BattleTexManager::BattleTexManager()
    : m_loaderNodeManager(new LoaderNodeManager()),
      m_textures(cocos2d::__Dictionary::create()),
      m_spriteFrames(cocos2d::__Dictionary::create()) {
    // create() returns an autoreleased object, so without retain the dictionaries would be gone
    // once the pool drains.
    m_textures->retain();
    m_spriteFrames->retain();
}

BattleTexManager::~BattleTexManager() {
    // Comes first because it still uses the node manager and both dictionaries.
    relaseTexs();
    delete m_loaderNodeManager;
    m_textures->release();
    m_spriteFrames->release();
}

bool BattleTexManager::sheetOf(const std::string& path, std::string& directory, std::string& base) {
    const size_t file = path.rfind('/');
    // "hero1/a.png" gives base "hero1/hero1". A path with no slash, or with its last slash in
    // front, has no directory to name the sheet, and "role//a.png" fails below on its empty folder
    // name.
    if (file == std::string::npos || file == 0) return false;
    directory = path.substr(0, file);
    const size_t folder = directory.rfind('/');
    const std::string folderName = folder == std::string::npos ? directory : directory.substr(folder + 1);
    if (folderName.empty()) return false;
    base = directory + "/" + folderName;
    return true;
}

cocos2d::SpriteFrame* BattleTexManager::findFrame(const std::string& key) const {
    return static_cast<cocos2d::SpriteFrame*>(m_spriteFrames->objectForKey(key));
}

void BattleTexManager::__addSyncLoadNode(std::string& path, TBaseHandle* handle) {
    std::string directory, base;
    if (!sheetOf(path, directory, base)) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "image %s names no sheet", path.c_str());
        delete handle;
        return;
    }
    // Parked before the load starts, so that a frame delivered during load() finds its handle.
    __addCallBack(path, handle);
    if (m_loadingSheets.count(base) != 0 || m_triedSheets.count(base) != 0) return;
    m_triedSheets.insert(base);
    auto* controler = new LoaderControler(this, base, directory);
    // Entered before load(), so a controller that finishes inside that call can be erased and
    // deleted; for the same reason it is not touched afterwards.
    m_loadingSheets[base] = controler;
    controler->load();
}

void BattleTexManager::__addCallBack(const std::string& key, TBaseHandle* handle) {
    if (handle == nullptr) return;
    auto it = m_callBacks.find(key);
    if (it == m_callBacks.end()) {
        m_callBacks[key] = new std::list<TBaseHandle*>{handle};
        return;
    }
    // An equal handle already waits for this image, so the new one is deleted and the receiver is
    // called once.
    for (TBaseHandle* waiting : *it->second) {
        if (waiting->equal(handle)) {
            delete handle;
            return;
        }
    }
    it->second->push_back(handle);
}

cocos2d::Texture2D* BattleTexManager::getTexture(std::string& path) {
    return static_cast<cocos2d::Texture2D*>(m_textures->objectForKey(path));
}

void BattleTexManager::addTexture(std::string& path, cocos2d::Texture2D* texture) {
    GAME_ASSERT(texture);
    m_textures->setObject(texture, path);
}

void BattleTexManager::addSpriteFrame(std::string& key, cocos2d::SpriteFrame* spriteFrame) {
    GAME_ASSERT(spriteFrame);
    m_spriteFrames->setObject(spriteFrame, key);
    auto it = m_callBacks.find(key);
    if (it == m_callBacks.end()) return;
    std::list<TBaseHandle*>* waiting = it->second;
    // The list leaves the map before the calls, since a callback may request images and change
    // m_callBacks. A request for this same key is served directly, as the frame is already stored.
    m_callBacks.erase(it);
    for (TBaseHandle* handle : *waiting) {
        handle->callBack(spriteFrame);
        delete handle;
    }
    delete waiting;
}

void BattleTexManager::loadNodeCallBack(LoaderControler* controler) {
    m_loadingSheets.erase(controler->getName());
    delete controler;
}

void BattleTexManager::relaseTexs() {
    m_loaderNodeManager->reset();
    cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
    // Has to run before the dictionary is emptied, because its keys are the record of which cached
    // textures belong to the battle.
    for (const std::string& key : m_textures->allKeys())
        cache->removeTexture(static_cast<cocos2d::Texture2D*>(m_textures->objectForKey(key)));
    m_textures->removeAllObjects();
    m_spriteFrames->removeAllObjects();
    for (auto& [name, controler] : m_loadingSheets) delete controler;
    m_loadingSheets.clear();
    for (auto& [key, list] : m_callBacks) {
        for (TBaseHandle* handle : *list) delete handle;
        delete list;
    }
    m_callBacks.clear();
    // Lets the same sheets be loaded again by later requests.
    m_triedSheets.clear();
}

size_t BattleTexManager::waitingHandleCount() const {
    size_t n = 0;
    for (const auto& [key, list] : m_callBacks) n += list->size();
    return n;
}

size_t BattleTexManager::textureCount() const { return m_textures->count(); }
size_t BattleTexManager::frameCount() const { return m_spriteFrames->count(); }

}  // namespace fightNS
