#pragma once
#include <map>
#include <memory>
#include <string>

#include "BehaviorDataSet.h"
#include "MapSetD.pb.h"
#include "MonsterDataSet.h"

namespace fightNS {

// Reads the tool-data files that battles need, parses each once and keeps the result until
// clear(). Entries are keyed by the path text for maps, and by a family key for the monster
// catalogue ("map/monsterData.md") and the two behaviour-tree families ("MAP_AI",
// "MONSTER_AI"). A file that is missing or empty gives null and caches nothing, so the next
// request reads it again; one that does not parse gives null with one line naming it, and is
// not read again in the run (even after clear()). Returned pointers stay valid until clear().
// Main thread only.
class ProtoBufDataCache {
public:
    ProtoBufDataCache();
    ~ProtoBufDataCache();

    toolData::mapData::MapSetD* getMapSetProtoBufData(const char* path);
    MonsterDataSet* getMonsterDataSet();
    // The trees of a family; null when its tree or catalogue file is empty or damaged, which
    // leaves that family without trees but the program running.
    toolData::behavior::BehaviorsSetD* getMapAIData();
    toolData::behavior::BehaviorsSetD* getMonsterAIData();
    MapAIDataSet* getMapAIDataSet();
    MonsterAiDataSet* getMonsterAIDataSet();

    void clear();
    size_t size() const { return entries_.size(); }

    static constexpr const char* kMonsterDataPath = "map/monsterData.md";
    static constexpr const char* kMapAIKey = "MAP_AI";
    static constexpr const char* kMonsterAIKey = "MONSTER_AI";

private:
    struct Entry {
        virtual ~Entry() = default;
        std::string name;
    };
    template <class T>
    struct ProtoBufData : Entry {
        T payload;
    };

    template <class T>
    T* find(const std::string& key);
    template <class T>
    T* insert(const std::string& key, std::unique_ptr<ProtoBufData<T>> entry);
    template <class Set>
    Set* loadBehaviorFamily(const std::string& key);

    std::map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace fightNS
