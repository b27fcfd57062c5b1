#pragma once
#include <string>

#include "inc/FModManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"

// The sample music table and effect bank loaded, effects on and the journal emptied, so a test
// counts the effects a screen starts by their event names (sample rows: 7 "fx/close",
// 9 "fx/talk", 36 "fx/taskdone").
class KitSounds {
public:
    explicit KitSounds(const std::string& build) {
        auto* store = fightNS::GameConfigData::getInstance();
        store->m_MusicResSet.loadData((build + "/sample_data/excelData/MusicResSet.bin").c_str());
        fightNS::GameMusicTool::loadCommonEffect();
        fightNS::GameMusicTool::effectOpen = true;
        for (auto& slot : fightNS::GameMusicTool::MusicVec) slot = nullptr;
        clear();
    }
    void clear() { FModManager::getInstance()->getEventSystem()->journal().clear(); }
    int started(const char* name) const {
        return static_cast<int>(FModManager::getInstance()->getEventSystem()->journal().count("start", name));
    }
};
