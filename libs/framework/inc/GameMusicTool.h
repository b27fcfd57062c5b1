#pragma once
#include "sound/Event.h"

namespace fightNS {

// Music ids are rows of the music table; effects use the ids below MAX_MUSIC_NUM.
enum MusicDefineEnum {
    MUSIC_LOGIN = 30,
    MUSIC_TASK_FINISH = 36,
};

constexpr int MAX_MUSIC_NUM = 40;

// Music and effects by music id, over FModManager. Keeps the one background music that is
// playing and, per effect id, the last effect started until it finishes. Honours the music
// and effect switches. Main thread only.
class GameMusicTool {
public:
    static void loadCommonBGM();
    static void loadCommonEffect();
    static void loadCityBGM();
    // Loads the main-city bank and plays music 30.
    static void loadLoginBGM();

    // Plays music id `id`: a background record while music is on becomes the background
    // music; an effect while effects are on is kept in its slot until it finishes. Ids 17 and
    // 18 are not played while the id-36 effect sounds. Null when nothing was started.
    static sound::Event* playEventByEnum(int id);
    // Like playEventByEnum with the caller's callback; an effect whose slot still holds its
    // event gets the new callback and is restarted instead.
    static sound::Event* playEventWithCallback(int id, sound::EventCallback callback, void* userData);
    // A named event: background ones only while music is on, effects while effects are on.
    static sound::Event* playEvent(const char* name, bool background);

    // The music of the map the player is on, when music is on.
    static void playDefaultBGM();
    // Stops the background music with its fade-out.
    static void stopDefaultBGM();
    static void clearLoginBGM();
    static void restartBGM();
    static void setBGMVolume(float volume);
    static void clearBattleBGM() {}
    static void clearCityBGM() {}

    // Empties an effect's slot once its event reports that it finished.
    static sound::Result MusicCallback(sound::Event* event, sound::CallbackType type, void* userData);

    static bool bgmOpen;
    static bool effectOpen;
    static sound::Event* DefaultBackgroudMusic;
    static sound::Event* MusicVec[MAX_MUSIC_NUM];

private:
    // False for ids 17 and 18 while slot 36 is taken.
    static bool mayPlay(int id);
};

}  // namespace fightNS
