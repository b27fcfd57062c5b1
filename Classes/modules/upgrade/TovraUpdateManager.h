#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "modules/upgrade/GDownloader.h"

namespace fightNS {

// Asks the version service whether a newer client exists and keeps what it announced. Works
// in the storage folder ("update/" of the writable path): "version.manifest.temp" holds the
// last announced version, "version.manifest" the version once a package was unpacked. Posts
// its events on the local bus: 200 update complete, 201 failed, 202 progress, each with an
// UpdateInfo. Main thread only.
class TovraUpdateManager : public cocos2d::Ref {
public:
    struct UpdateInfo {
        float progress = 0;
        float progress2 = 0;
        std::string message;
        std::string detail;
    };

    enum : int { kEventComplete = 200, kEventFailed = 201, kEventProgress = 202 };
    static constexpr size_t MAX_CURL_RESP_LEN = 2048;
    static constexpr long kTimeoutSeconds = 10;
    // The version check's time limit (tests shorten it); kTimeoutSeconds until set.
    static void setTransferTimeout(long seconds) { s_timeoutSeconds = seconds; }

    // Autoreleased.
    static TovraUpdateManager* create(const std::string& storagePath);

    void setStoragePath(const std::string& path);
    static std::string adjustPath(const std::string& path);

    // The check's outcome: 0 the check failed (no event), 1 no update needed (event 200 already
    // posted), 2 an update is announced.
    using Checked = std::function<void(int)>;
    // Asks the version service beside the frames; `done` runs once, in a later frame, unless
    // the check is called off first (another check, cancelCheck, the manager's end).
    void RequestUpdate(Checked done);
    void cancelCheck();
    bool checking() const { return m_check != 0; }
    // What RequestUpdate does with a reply that arrived whole: 2 when it announces a version
    // (kept, with the downloader set up), else 1 after posting 200.
    int readReply(const std::string& reply);

    const std::string& getVfileVer() const { return m_localVersion; }
    const std::string& getRemoteVersion() const { return m_remoteVersion; }
    int getDownloadSize() const { return m_downloadSize; }
    const std::string& getPackageUrl() const { return m_packageUrl; }
    const std::string& getStoragePath() const { return m_storagePath; }
    const std::shared_ptr<GDownloader>& getDownloader() const { return m_downloader; }
    bool hasTableFiles() const { return m_tableFiles; }

    void onProgress(double total, double downloaded, const std::string& url, const std::string& customId);
    void onError(const GDownloader::Error& error);
    // Unpacks the stored package when its size is the announced one, then records its
    // version and posts 200; anything else posts nothing.
    void onSuccess(const std::string& url, const std::string& storedPath, const std::string& customId);
    // Unpacks into the storage folder, creating folders as needed. Names that are absolute,
    // hold "\\" or a ".." segment are refused (false) before anything is written for them.
    bool decompress(const std::string& zipPath);
    void onUpdateSuccessd();
    void DispatchEvent(int id, const std::string& message, const std::string& detail);

private:
    explicit TovraUpdateManager(const std::string& storagePath);
    ~TovraUpdateManager() override;
    bool announce(const std::string& reply);

    unsigned m_check = 0;  // the version check under way
    bool m_tableFiles = false;
    float m_progress = 0;
    std::string m_localVersion;
    std::string m_lastAnnounced;
    std::string m_remoteVersion;
    std::string m_versionUrl;
    std::string m_storagePath;
    std::string m_packageUrl;
    int m_downloadSize = 0;
    std::shared_ptr<GDownloader> m_downloader;
    static inline long s_timeoutSeconds = kTimeoutSeconds;
};

}  // namespace fightNS
