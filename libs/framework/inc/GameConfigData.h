#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "inc/GameConfigJson.h"
#include "inc/ResJewelryMapTempete.h"
#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"
#include "inc/RoleAttrDataMap.h"
#include "inc/tables/AllRecords.h"

// A catalogue line names its holder kind; the role-attribute holder is the one that takes no
// record parameter.
#define GAME_HOLDER_ResMapTempete(R) ResMapTempete<R>
#define GAME_HOLDER_ResMultiMapTempete(R) ResMultiMapTempete<R>
#define GAME_HOLDER_ResJewelryMapTempete(R) ResJewelryMapTempete<R>
#define GAME_HOLDER_RoleAttrDataMap(R) RoleAttrDataMap

namespace fightNS {

class GameConfigData;

enum class TableHolderKind { ResMapTempete, ResMultiMapTempete, ResJewelryMapTempete, RoleAttrDataMap };

// One catalogue line: what `loadData` reads, in loading order.
struct GameTableEntry {
    int order;               // 1 to 164
    const char* name;        // file name between "excelData/" and ".bin"
    const char* recordType;
    TableHolderKind kind;
    size_t recordSize;
    int (*load)(GameConfigData& store, const char* path);
    int (*count)(const GameConfigData& store);
};

// The table store: one holder per configuration table, named m_ plus its file name. Created
// empty on first use and never destroyed; main thread only. Record pointers taken from a
// holder are valid until the next loadData.
class GameConfigData {
public:
    static GameConfigData* getInstance();

    GameConfigData() = default;
    GameConfigData(const GameConfigData&) = delete;
    GameConfigData& operator=(const GameConfigData&) = delete;
    virtual ~GameConfigData() = default;

    // Reads the platform name, then every catalogue table in loading order. A failed table is
    // logged with its path, code and reason, left empty and does not stop the others. Then
    // every host-name row goes to the host-name hand-over, when one is set. 0 when all loaded,
    // else the code of the first that failed.
    int loadData();

    // Where loadData hands each (host, ip) row of the host-name table; unset hands nothing.
    using HostNameHandOver = std::function<void(const std::string& host, const std::string& ip)>;
    static void setHostNameHandOver(HostNameHandOver handOver);
    // Whether loadData has run at least once.
    bool hasLoaded() const { return m_loaded; }
    // What the last loadData and loadDNSData returned (0 before they ran).
    int lastLoadResult() const { return m_loadResult; }
    int lastDNSLoadResult() const { return m_dnsLoadResult; }

    // The host-name table alone, at start-up; loadData does not reload it.
    int loadDNSData();

    // Greatest class count (offset 466) among the skills of `skillId`'s family (id / 1000),
    // never id 1, whose required level (offset 162) is at most `level`; 0 when none.
    int findSkillClassCountById(int skillId, int level) const;

    // Id of the first activity whose raid list holds `raidId`; 0 when none.
    int findActivityByRaidId(int raidId) const;

    // The catalogue of the tables built in, sorted by loading order.
    static const GameTableEntry* catalogue();
    static size_t catalogueSize();

    GameConfigJson m_GameConfigJson;
    ResMapTempete<tagDNSSet> m_DNSSet;

#define GAME_TABLE(order, File, Record, Holder) GAME_HOLDER_##Holder(Record) m_##File;
#include "inc/tables/AllTables.inc"
#undef GAME_TABLE

private:
    bool m_loaded = false;
    int m_loadResult = 0;
    int m_dnsLoadResult = 0;
};

}  // namespace fightNS
