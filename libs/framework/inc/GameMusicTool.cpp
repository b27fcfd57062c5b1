/*
 * Turns music ids into sound events: the id picks a row of m_MusicResSet, and the row's isMusic
 * field decides between background music and effect. Background music is remembered in
 * DefaultBackgroudMusic, which the stop, restart and volume calls act on. Effects are remembered
 * in MusicVec under their id, and MusicCallback clears the slot at the end. The tables must be
 * loaded first, as an id without a row plays nothing.
 */
#include "inc/GameMusicTool.h"

#include "engine/Log.h"
#include "game/GameServerData.h"
#include "inc/FModManager.h"
#include "inc/GameConfigData.h"

namespace fightNS {

// Both switches are read only when a sound is about to start; changing one does not stop what is
// already playing.
bool GameMusicTool::bgmOpen = true;
bool GameMusicTool::effectOpen = true;
sound::Event* GameMusicTool::DefaultBackgroudMusic = nullptr;
sound::Event* GameMusicTool::MusicVec[MAX_MUSIC_NUM] = {};

namespace {

const tagMusicResSet* musicRecord(int id) { return GameConfigData::getInstance()->m_MusicResSet.getDataById(id); }

// The event field may fill its width without a terminator.
std::string eventName(const tagMusicResSet& record) {
    return std::string(record.event, strnlen(record.event, sizeof(record.event)));
}

// Effects are kept by their row id; a row whose id has no slot is named and not played.
bool hasEffectSlot(int id) {
    if (id >= 0 && id < MAX_MUSIC_NUM) return true;
    cocos2d::log("music: MusicResSet row %d is an effect beyond the %d slots; not played", id, MAX_MUSIC_NUM);
    return false;
}

}  // namespace

void GameMusicTool::loadCommonBGM() { FModManager::getInstance()->loadEventData("tongyongMusic.fev", "tongyongMusic.fsb"); }
void GameMusicTool::loadCommonEffect() { FModManager::getInstance()->loadEventData("gameMusic.fev", "gameMusic.fsb"); }
void GameMusicTool::loadCityBGM() { FModManager::getInstance()->loadEventData("zhuchengMusic.fev", "zhuchengMusic.fsb"); }

void GameMusicTool::loadLoginBGM() {
    // The bank is loaded first so that its events are available when the music starts.
    loadCityBGM();
    playEventByEnum(MUSIC_LOGIN);
}

bool GameMusicTool::mayPlay(int id) {
    // Slot 36 doubles as the sign that the task-finish effect is sounding; once MusicCallback
    // clears it, 17 and 18 can play again.
    return !((id == 17 || id == 18) && MusicVec[MUSIC_TASK_FINISH] != nullptr);
}

sound::Event* GameMusicTool::playEventByEnum(int id) {
    if (!mayPlay(id)) return nullptr;
    const tagMusicResSet* record = musicRecord(id);
    if (record == nullptr) return nullptr;
    const std::string name = eventName(*record);
    if (record->isMusic != 0) {
        if (!bgmOpen) return nullptr;
        sound::Event* event = FModManager::getInstance()->playEvent(name.c_str());
        // Stored even when null, in which case the stop, restart and volume calls do nothing.
        DefaultBackgroudMusic = event;
        return event;
    }
    if (!effectOpen) return nullptr;
    const int flag = id;
    if (!hasEffectSlot(flag)) return nullptr;
    // The slot's address travels as user data so that MusicCallback knows what to clear. MusicVec
    // is static, so the address stays valid however long the event lives.
    sound::Event* event = FModManager::getInstance()->playEventWithCallback(name.c_str(), &MusicCallback, &MusicVec[flag]);
    MusicVec[flag] = event;
    return event;
}

sound::Event* GameMusicTool::playEventWithCallback(int id, sound::EventCallback callback, void* userData) {
    if (!mayPlay(id)) return nullptr;
    const tagMusicResSet* record = musicRecord(id);
    if (record == nullptr) return nullptr;
    const std::string name = eventName(*record);
    if (record->isMusic != 0) {
        if (!bgmOpen) return nullptr;
        sound::Event* event = FModManager::getInstance()->playEventWithCallback(name.c_str(), callback, userData);
        DefaultBackgroudMusic = event;
        return event;
    }
    if (!effectOpen) return nullptr;
    const int flag = id;
    if (!hasEffectSlot(flag)) return nullptr;
    if (sound::Event* held = MusicVec[flag]) {
        // Replaces whatever callback the event had, including MusicCallback, before the stop and
        // start. The slot therefore keeps its event for the next replay unless the caller's
        // callback clears it.
        held->setCallback(callback, userData);
        held->stop(true);
        held->start();
        return held;
    }
    // The caller's callback takes the place of MusicCallback here, so this code does not empty the
    // slot when the effect finishes.
    sound::Event* event = FModManager::getInstance()->playEventWithCallback(name.c_str(), callback, userData);
    MusicVec[flag] = event;
    return event;
}

sound::Event* GameMusicTool::playEvent(const char* name, bool background) {
    if (background ? !bgmOpen : !effectOpen) return nullptr;
    // The event is not remembered, so stopDefaultBGM, restartBGM and setBGMVolume do not reach it,
    // even for a background one.
    return FModManager::getInstance()->playEvent(name);
}

void GameMusicTool::playDefaultBGM() {
    if (!bgmOpen) return;
    const int sceneId = GameServerData::getInstance()->getPlayerMyself()->getSceneId();
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(sceneId);
    // The map's id goes through the usual row lookup; a scene without a map row leaves the current
    // music as it is.
    if (map != nullptr) playEventByEnum(map->bgmId);
}

void GameMusicTool::stopDefaultBGM() {
    // The pointer is kept after the stop, so restartBGM can start the same event again.
    if (DefaultBackgroudMusic != nullptr) DefaultBackgroudMusic->stop(false);
}

void GameMusicTool::clearLoginBGM() { stopDefaultBGM(); }

// Does not look at bgmOpen, so a caller that must respect the music switch has to test it first.
void GameMusicTool::restartBGM() {
    if (DefaultBackgroudMusic == nullptr) return;
    DefaultBackgroudMusic->stop(true);
    DefaultBackgroudMusic->start();
}

void GameMusicTool::setBGMVolume(float volume) {
    if (DefaultBackgroudMusic != nullptr) DefaultBackgroudMusic->setVolume(volume);
}

sound::Result GameMusicTool::MusicCallback(sound::Event* event, sound::CallbackType type, void* userData) {
    if (type != sound::CallbackType::Finished || userData == nullptr) return sound::Result::Ok;
    auto** slot = static_cast<sound::Event**>(userData);
    // Clears the slot only if it still holds this event. If effect 5 starts as A and then again as
    // B, the end of A finds B in the slot and leaves it there.
    if (*slot == event) *slot = nullptr;
    return sound::Result::Ok;
}

}  // namespace fightNS
