/*
 * Fills the table store from the binary files and reports what failed. The list of tables is
 * expanded by macro into one entry per table, sorted and checked at compile time, and loadData
 * then walks it in that order. The host-name table stands apart: loadDNSData reads it, and
 * loadData only passes its rows on to the hand-over. Failures in both go through logFailure.
 */
#include "inc/GameConfigData.h"

#include <array>
#include <string>

#include "engine/DataFiles.h"
#include "engine/FileUtils.h"
#include "inc/ResLoader.h"
#include "inc/TableLog.h"
#include "inc/tables/TableRecord.h"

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

// Insertion sort that can run at compile time. Listed orders 3, 1, 2 give 3, then 1 3, then 1 2 3:
// larger entries move one place right until the new one fits.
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

// Relies on the sorted catalogue, where equal orders are neighbours, so comparing each entry with
// the one before finds every duplicate. Gaps in the numbering pass.
constexpr bool ordersValid() {
    for (size_t i = 0; i < kTableCount; ++i) {
        if (kCatalogue[i].order < 1 || kCatalogue[i].order > 164) return false;
        if (i > 0 && kCatalogue[i].order == kCatalogue[i - 1].order) return false;
    }
    return true;
}
static_assert(ordersValid(), "catalogue loading orders are 1 to 164, each used once");

// For example, "DNSSet" becomes "excelData/DNSSet.bin".
std::string tablePath(const char* name) { return std::string(kTableDir) + name + kTableExt; }

// A function-local static is built on first use, so the hand-over can be set before the store
// exists and even during static initialisation.
GameConfigData::HostNameHandOver& hostNameHandOver() {
    static GameConfigData::HostNameHandOver handOver;
    return handOver;
}

// Says what a loader code means, for the line of a table that failed.
const char* loadFailureReason(int rc) {
    switch (rc) {
        case RES_ERR_READ: return "missing, empty or shorter than its head";
        case RES_ERR_HEAD: return "head does not match the file (truncated or damaged)";
        case RES_ERR_UNIT: return "records smaller than the client's";
        case RES_ERR_BUFFER: return "extra bytes missing or no memory";
        case RES_ERR_NAME: return "wrong table name";
        case RES_ERR_NULL: return "no path";
        default: return "unknown failure";
    }
}

void logFailure(const char* name, const std::string& relative, int rc) {
    // An empty result means the file was not found in the search paths; the log then shows the
    // relative path.
    const std::string full = cocos2d::FileUtils::getInstance()->fullPathForFilename(relative);
    tableLog("table %s failed to load: %d, %s (%s)", name, rc, loadFailureReason(rc),
             full.empty() ? relative.c_str() : full.c_str());
    cocos2d::noteDataFault(relative);
}

}  // namespace

GameConfigData* GameConfigData::getInstance() {
    static GameConfigData* instance = new GameConfigData();
    return instance;
}

int GameConfigData::loadData() {
    // Set before any reading, so hasLoaded() tells that a load was started, not that it succeeded.
    m_loaded = true;
    m_GameConfigJson.initLoadConfig();
    int firstFailure = 0;
    for (const GameTableEntry& e : kCatalogue) {
        const std::string path = tablePath(e.name);
        const int rc = e.load(*this, path.c_str());
        // Only negative codes count as failures. With results 0, -2, 0, -3 both failing tables are
        // logged and -2 is returned.
        if (rc < 0) {
            logFailure(e.name, path, rc);
            if (firstFailure == 0) firstFailure = rc;
        }
    }
    // These rows come from an earlier loadDNSData; if that has not run, m_DNSSet is empty and
    // nothing is handed over.
    if (const HostNameHandOver& handOver = hostNameHandOver()) {
        forEachRecord(m_DNSSet, [&](const tagDNSSet& row) {
            handOver(recordText(row.host), recordText(row.ip));
            return true;
        });
    }
    m_loadResult = firstFailure;
    return firstFailure;
}

void GameConfigData::setHostNameHandOver(HostNameHandOver handOver) { hostNameHandOver() = std::move(handOver); }

int GameConfigData::loadDNSData() {
    const std::string path = tablePath("DNSSet");
    const int rc = m_DNSSet.loadData(path.c_str());
    if (rc < 0) logFailure("DNSSet", path, rc);
    // The stored result turns any non-negative code into 0, while the caller receives rc itself.
    // m_loaded is left alone, so hasLoaded() does not count this read.
    m_dnsLoadResult = rc < 0 ? rc : 0;
    return rc;
}

const GameTableEntry* GameConfigData::catalogue() { return kCatalogue.data(); }
size_t GameConfigData::catalogueSize() { return kTableCount; }

}  // namespace fightNS
