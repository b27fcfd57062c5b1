#include "inc/GameConfigData.h"

#include <array>
#include <string>

#include "inc/TableLog.h"

namespace fightNS {
namespace {

constexpr const char* kTableDir = "excelData/";
constexpr const char* kTableExt = ".bin";

// The catalogue as the group files list it; sorted below.
constexpr GameTableEntry kListed[] = {
#define GAME_TABLE(order, File, Record, Holder)                                              \
    GameTableEntry{order, #File, #Record, TableHolderKind::Holder, sizeof(Record),           \
                   [](GameConfigData& s, const char* path) { return s.m_##File.loadData(path); }, \
                   [](const GameConfigData& s) { return s.m_##File.m_iCount; }},
#include "inc/tables/AllTables.inc"
#undef GAME_TABLE
};

constexpr size_t kTableCount = sizeof(kListed) / sizeof(kListed[0]);

constexpr std::array<GameTableEntry, kTableCount> sortedByOrder() {
    std::array<GameTableEntry, kTableCount> out{};
    for (size_t i = 0; i < kTableCount; ++i) {
        size_t j = i;
        while (j > 0 && out[j - 1].order > kListed[i].order) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = kListed[i];
    }
    return out;
}

constexpr std::array<GameTableEntry, kTableCount> kCatalogue = sortedByOrder();

constexpr bool ordersValid() {
    for (size_t i = 0; i < kTableCount; ++i) {
        if (kCatalogue[i].order < 1 || kCatalogue[i].order > 164) return false;
        if (i > 0 && kCatalogue[i].order == kCatalogue[i - 1].order) return false;
    }
    return true;
}
static_assert(ordersValid(), "catalogue loading orders are 1 to 164, each used once");

std::string tablePath(const char* name) { return std::string(kTableDir) + name + kTableExt; }

}  // namespace

GameConfigData* GameConfigData::getInstance() {
    static GameConfigData* instance = new GameConfigData();
    return instance;
}

int GameConfigData::loadData() {
    m_loaded = true;
    m_GameConfigJson.initLoadConfig();
    int firstFailure = 0;
    for (const GameTableEntry& e : kCatalogue) {
        const int rc = e.load(*this, tablePath(e.name).c_str());
        if (rc < 0) {
            tableLog("table %s failed to load: %d", e.name, rc);
            if (firstFailure == 0) firstFailure = rc;
        }
    }
    return firstFailure;
}

int GameConfigData::loadDNSData() {
    const int rc = m_DNSSet.loadData(tablePath("DNSSet").c_str());
    if (rc < 0) tableLog("table DNSSet failed to load: %d", rc);
    return rc;
}

const GameTableEntry* GameConfigData::catalogue() { return kCatalogue.data(); }
size_t GameConfigData::catalogueSize() { return kTableCount; }

}  // namespace fightNS
