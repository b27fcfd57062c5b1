/*
 * Loads tool-data files on first request and serves later requests from one map of type-erased
 * entries. A getter looks its key up with find and on a miss reads into a fresh entry, which
 * insert stores only after its reads have succeeded. The payloads live on the heap inside their
 * entries, so loading further files does not move what earlier pointers refer to.
 */
#include "ProtoBufDataCache.h"

#include "ToolDataFile.h"
#include "comm/GameDebugger.h"

namespace fightNS {
namespace {

// False, with the file named unless that was done when it was first refused.
bool readOk(toolData::ReadResult r, const std::string& why) {
    if (r == toolData::ReadResult::Ok) return true;
    if (r != toolData::ReadResult::Refused)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "tool data refused: %s", why.c_str());
    return false;
}

}  // namespace

ProtoBufDataCache::ProtoBufDataCache() = default;
ProtoBufDataCache::~ProtoBufDataCache() = default;

// The cast checks the stored type: a key held by an entry of another type counts as a miss.
template <class T>
T* ProtoBufDataCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    auto* entry = dynamic_cast<ProtoBufData<T>*>(it->second.get());
    return entry ? &entry->payload : nullptr;
}

template <class T>
T* ProtoBufDataCache::insert(const std::string& key, std::unique_ptr<ProtoBufData<T>> entry) {
    entry->name = key;
    // Taken before the entry is moved into the map; the move hands over ownership and leaves the
    // payload where it is.
    T* payload = &entry->payload;
    entries_[key] = std::move(entry);
    return payload;
}

toolData::mapData::MapSetD* ProtoBufDataCache::getMapSetProtoBufData(const char* path) {
    if (!path) return nullptr;
    std::string key(path);
    if (auto* hit = find<toolData::mapData::MapSetD>(key)) return hit;
    auto entry = std::make_unique<ProtoBufData<toolData::mapData::MapSetD>>();
    std::string why;
    // readOk takes why by reference, so it sees what the read wrote there.
    if (!readOk(toolData::readToolDataFile(key, entry->payload, &why), why)) return nullptr;
    return insert(key, std::move(entry));
}

MonsterDataSet* ProtoBufDataCache::getMonsterDataSet() {
    if (auto* hit = find<MonsterDataSet>(kMonsterDataPath)) return hit;
    toolData::mapData::monster::MonsterDataSetD parsed;
    std::string why;
    if (!readOk(toolData::readToolDataFile(kMonsterDataPath, parsed, &why), why)) return nullptr;
    auto entry = std::make_unique<ProtoBufData<MonsterDataSet>>();
    // initData copies the message, so parsed may go out of scope; the index points into the
    // entry's own copy.
    entry->payload.initData(&parsed);
    return insert(kMonsterDataPath, std::move(entry));
}

// For MONSTER_AI the two files are MONSTER_AI/MONSTER_AI.airBehaviorD and
// MONSTER_AI/MONSTER_AI.airDefD. If either read fails the entry is dropped whole, so a family is
// never cached with trees but without its catalogue.
template <class Set>
Set* ProtoBufDataCache::loadBehaviorFamily(const std::string& key) {
    if (auto* hit = find<Set>(key)) return hit;
    auto entry = std::make_unique<ProtoBufData<Set>>();
    std::string why;
    // The catalogue is read only once the trees have parsed.
    if (!readOk(toolData::readToolDataFile(key + "/" + key + ".airBehaviorD", entry->payload.behaviors, &why), why) ||
        !readOk(toolData::readToolDataFile(key + "/" + key + ".airDefD", entry->payload.defines, &why), why))
        return nullptr;
    return insert(key, std::move(entry));
}

MapAIDataSet* ProtoBufDataCache::getMapAIDataSet() { return loadBehaviorFamily<MapAIDataSet>(kMapAIKey); }
MonsterAiDataSet* ProtoBufDataCache::getMonsterAIDataSet() {
    return loadBehaviorFamily<MonsterAiDataSet>(kMonsterAIKey);
}

toolData::behavior::BehaviorsSetD* ProtoBufDataCache::getMapAIData() {
    MapAIDataSet* set = getMapAIDataSet();
    return set ? &set->behaviors : nullptr;
}

toolData::behavior::BehaviorsSetD* ProtoBufDataCache::getMonsterAIData() {
    MonsterAiDataSet* set = getMonsterAIDataSet();
    return set ? &set->behaviors : nullptr;
}

void ProtoBufDataCache::clear() { entries_.clear(); }

}  // namespace fightNS
