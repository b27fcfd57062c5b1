/*
 * Asks a version service about a newer package, prepares the downloader for it and unpacks the
 * package once it is stored. RequestUpdate sends the local version, readReply and announce take
 * the remote version, address and size from the JSON answer, and the downloader callbacks set
 * there lead to onProgress, onError and onSuccess. announce only readies the downloader; starting
 * it is left to whoever calls getDownloader. The announced version is written to the temporary
 * manifest, which replaces version.manifest after a successful unpack.
 */
#include "modules/upgrade/TovraUpdateManager.h"

#include <cstdio>
#include <sys/stat.h>

#include <rapidjson/document.h>

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/FileUtils.h"
#include "modules/common/ZipArchive.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/SideTransfers.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kTempManifest = "version.manifest.temp";

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TovraUpdateManager* TovraUpdateManager::create(const std::string& storagePath) {
    auto* m = new TovraUpdateManager(storagePath);
    m->autorelease();
    return m;
}

TovraUpdateManager::TovraUpdateManager(const std::string& storagePath) : m_downloader(GDownloader::create()) {
    // Comes first because it gives m_storagePath its trailing slash, which the lookup of the
    // temporary manifest below relies on. The version found there decides later whether a part
    // file may be continued.
    setStoragePath(storagePath);
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    m_versionUrl = HttpServiceSettings::withUpdatePort(files->getStringFromFile("version_url"));
    m_localVersion = files->getStringFromFile("version.manifest");
    if (files->isFileExist(m_storagePath + kTempManifest))
        m_lastAnnounced = files->getStringFromFile(m_storagePath + kTempManifest);
}

std::string TovraUpdateManager::adjustPath(const std::string& path) {
    // An empty path stays empty instead of becoming the root folder; "a/b" becomes "a/b/".
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

void TovraUpdateManager::setStoragePath(const std::string& path) {
    m_storagePath = adjustPath(path);
    if (!m_storagePath.empty())
        cocos2d::FileUtils::getInstance()->createDirectory(m_storagePath.substr(0, m_storagePath.size() - 1));
}

TovraUpdateManager::~TovraUpdateManager() { cancelCheck(); }

void TovraUpdateManager::RequestUpdate(Checked done) {
    cancelCheck();
    if (m_versionUrl.empty()) GameDebugger::sendLog(kTag, 0, "version check: no version_url, asking anyway");
    // The encoded version is appended as it is, so the address from version_url must end exactly
    // where the value belongs.
    const std::string url = m_versionUrl + HttpTransfer::percentEncode(m_localVersion);
    GameDebugger::sendLog(kTag, 0, "version Url:%s", url.c_str());
    m_check = SideTransfers::start(HttpTransfer::newHandle(s_timeoutSeconds), url, MAX_CURL_RESP_LEN - 1, "version check",
                                   [this, done = std::move(done)](const SideTransfers::Result& r) {
                                       // Reset before done runs, so checking() is false there and
                                       // done may start another check.
                                       m_check = 0;
                                       GameDebugger::sendLog(kTag, 0, "%s, res: %d", "RequestUpdate", static_cast<int>(r.code));
                                       // 0 is kept for a transfer that failed. A reply that
                                       // arrived but cannot be parsed gives 1, as announce returns
                                       // false for it.
                                       const int result = r.ok() ? readReply(r.body) : 0;
                                       if (done) done(result);
                                   });
}

void TovraUpdateManager::cancelCheck() {
    SideTransfers::cancel(m_check);
    m_check = 0;
}

int TovraUpdateManager::readReply(const std::string& reply) {
    if (announce(reply)) return 2;
    onUpdateSuccessd();
    return 1;
}

// Every check comes before the first assignment, so a rejected reply leaves the version, address,
// size and downloader setup of an earlier announcement as they were.
bool TovraUpdateManager::announce(const std::string& reply) {
    rapidjson::Document doc;
    doc.Parse(reply.c_str(), reply.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        GameDebugger::sendLog(kTag, 0, "json parser error");
        return false;
    }
    auto result = doc.FindMember("result");
    if (result == doc.MemberEnd()) {
        GameDebugger::sendLog(kTag, 0, "Has no member named result!");
        return false;
    }
    // A result that is present but not an object, such as null or a number, means that no upgrade
    // is needed.
    if (!result->value.IsObject()) {
        GameDebugger::sendLog(kTag, 0, "version do not need upgrade");
        return false;
    }
    const rapidjson::Value& r = result->value;
    auto version = r.FindMember("version");
    auto url = r.FindMember("url");
    auto size = r.FindMember("filesize");
    // IsInt also turns down a size above 2147483647 or one sent as a string, so the value fits
    // m_downloadSize.
    if (version == r.MemberEnd() || !version->value.IsString() || url == r.MemberEnd() || !url->value.IsString() ||
        size == r.MemberEnd() || !size->value.IsInt() || size->value.GetInt() < 0) {
        GameDebugger::sendLog(kTag, 0, "Has no member named version, url, filesize!");
        return false;
    }
    m_remoteVersion = version->value.GetString();
    m_packageUrl = url->value.GetString();
    m_downloadSize = size->value.GetInt();
    // A part file may be continued only for the version it was begun with, or bytes of two
    // packages would be joined. If 1.2 was announced last and 1.3 comes now, the download starts
    // afresh; 1.3 twice resumes. The comparison has to stay ahead of the update of m_lastAnnounced
    // below.
    m_downloader->setResume(!m_lastAnnounced.empty() && m_lastAnnounced == m_remoteVersion);
    m_downloader->setErrorCallback([this](const GDownloader::Error& e) { onError(e); });
    m_downloader->setProgressCallback([this](double total, double now, const std::string& u, const std::string& id) {
        onProgress(total, now, u, id);
    });
    m_downloader->setSuccessCallback([this](const std::string& u, const std::string& stored, const std::string& id) {
        onSuccess(u, stored, id);
    });
    if (!cocos2d::FileUtils::getInstance()->writeStringToFile(m_remoteVersion, m_storagePath + kTempManifest))
        GameDebugger::sendLog(kTag, 0, "version check: cannot write %s", kTempManifest);
    m_lastAnnounced = m_remoteVersion;
    return true;
}

void TovraUpdateManager::onProgress(double total, double downloaded, const std::string&, const std::string& customId) {
    if (total <= 0) return;
    // Stored before the dispatch, because DispatchEvent reads the percentage from the member: 700
    // of 1000 bytes gives 70.
    m_progress = static_cast<float>(downloaded * 100 / total);
    DispatchEvent(kEventProgress, "updating...", customId);
}

void TovraUpdateManager::onError(const GDownloader::Error& error) {
    DispatchEvent(kEventFailed, error.message, error.customId);
}

void TovraUpdateManager::onSuccess(const std::string&, const std::string& storedPath, const std::string&) {
    struct stat st;
    // Checked before unpacking, so a package of the wrong length overwrites nothing in the storage
    // folder.
    if (::stat(storedPath.c_str(), &st) != 0 || st.st_size != m_downloadSize) {
        GameDebugger::sendLog(kTag, 0, "update: the package is not of the announced size, not unpacked");
        return;
    }
    if (!decompress(storedPath)) {
        GameDebugger::sendLog(kTag, 0, "update: the package could not be unpacked");
        return;
    }
    const std::string temp = m_storagePath + kTempManifest;
    // The rename follows the unpacking, so version.manifest does not name a version whose files
    // are incomplete. If it fails, that is logged and the update still counts as complete.
    if (std::rename(temp.c_str(), (m_storagePath + "version.manifest").c_str()) != 0)
        GameDebugger::sendLog(kTag, 0, "update: cannot record the new version");
    onUpdateSuccessd();
}

// Walks the archive with a cursor and stops at the first failure. Entries written before that stay
// in the storage folder, while onSuccess then leaves version.manifest alone.
bool TovraUpdateManager::decompress(const std::string& zipPath) {
    std::unique_ptr<ZipArchive> zip = ZipArchive::openFile(zipPath);
    if (zip == nullptr) return false;
    const long count = zip->count();
    if (count < 0) return false;
    if (count == 0) return true;
    if (!zip->first()) return false;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    for (long i = 0; i < count; ++i) {
        std::string name;
        if (!zip->currentName(name)) return false;
        if (!ZipArchive::safeEntryName(name)) {
            GameDebugger::sendLog(kTag, 0, "update: entry refused, its name leaves the folder: %s", name.c_str());
            return false;
        }
        // Matches ".bin" anywhere in the name and is not reset for a later package. UpdateHelper
        // reads the flag to decide whether to reload the tables.
        if (name.find(".bin") != std::string::npos) m_tableFiles = true;
        const std::string target = m_storagePath + name;
        if (name.back() == '/') {
            if (!files->createDirectory(target.substr(0, target.size() - 1))) return false;
        } else {
            // An archive may hold a file without entries for its folders, so each parent is
            // created in turn: for "a/b/c.txt" the slash is found at 1 and 3, which gives "a" and
            // then "a/b".
            for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
                const std::string dir = m_storagePath + name.substr(0, slash);
                if (!isDirectory(dir) && !files->createDirectory(dir)) return false;
            }
            int readError = 0;
            if (zip->extractCurrent(target, 8192, readError) != ZipArchive::Copy::Done) return false;
        }
        // The cursor is not moved past the last entry, where a failing next() would spoil a
        // finished unpack.
        if (i + 1 < count && !zip->next()) return false;
    }
    return true;
}

void TovraUpdateManager::onUpdateSuccessd() { DispatchEvent(kEventComplete, "", ""); }

void TovraUpdateManager::DispatchEvent(int id, const std::string& message, const std::string& detail) {
    UpdateInfo info;
    info.progress = m_progress;
    info.progress2 = m_progress;
    info.message = message;
    info.detail = detail;
    // The bus gets the address of a local, so a listener that needs the data after the call has to
    // copy it.
    TMessage::getInstance()->sendMsg(id, &info);
}

}  // namespace fightNS
