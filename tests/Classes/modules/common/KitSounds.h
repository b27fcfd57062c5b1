#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "inc/FModManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "support/TableRows.h"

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
    // Sound `id`, which the sample table leaves out, plays the bank's event `name` while this
    // object lives.
    void give(int id, const char* name) {
        auto& table = fightNS::GameConfigData::getInstance()->m_MusicResSet;
        std::vector<tagMusicResSet> rows;
        tagMusicResSet added = tableRow<tagMusicResSet>(id);
        std::strncpy(added.event, name, sizeof(added.event) - 1);
        rows.push_back(added);
        for (int i = 0; i < table.getCount(); ++i) rows.push_back(table.getData()[i]);
        given_.reset();
        given_ = std::make_unique<TableRows<tagMusicResSet>>(table, rows);
    }
    void clear() { FModManager::getInstance()->getEventSystem()->journal().clear(); }
    int started(const char* name) const {
        return static_cast<int>(FModManager::getInstance()->getEventSystem()->journal().count("start", name));
    }

private:
    std::unique_ptr<TableRows<tagMusicResSet>> given_;
};
