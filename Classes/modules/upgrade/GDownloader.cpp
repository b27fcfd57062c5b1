/*
 * Streams one HTTP response into a part file and renames it to the stored path once the transfer
 * has succeeded. download opens the part file, sets up a curl handle and hands both to
 * SideTransfers; writeChunk and progress serve curl meanwhile, and the completion lambda closes
 * the file, judges the outcome and calls back. That lambda shares ownership of the Transfer
 * record, whose raw pointer curl holds. m_transfer identifies the transfer under way, for the
 * destructor or a new download to cancel.
 */
#include "modules/upgrade/GDownloader.h"

#include <cstdio>
#include <sys/stat.h>

#include <curl/curl.h>

#include "comm/GameDebugger.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/SideTransfers.h"

namespace fightNS {
namespace {

// What the transfer writes to and reports with; it lives as long as the transfer.
struct Transfer {
    FILE* out = nullptr;
    double offset = 0;
    std::string url;
    std::string customId;
    const GDownloader::ProgressCallback* onProgress = nullptr;
    ~Transfer() {
        if (out != nullptr) std::fclose(out);
    }
    // Closes the file; false when its last bytes could not be written.
    bool close() {
        const bool closed = out == nullptr || std::fclose(out) == 0;
        out = nullptr;
        return closed;
    }
};

size_t writeChunk(char* data, size_t size, size_t n, void* target) {
    // fwrite counts items, so the product is in bytes; after a short write it differs from what
    // curl passed in, and curl aborts the transfer.
    return std::fwrite(data, size, n, static_cast<Transfer*>(target)->out) * size;
}

int progress(void* target, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    const Transfer* t = static_cast<Transfer*>(target);
    // The total is 0 while the length is unknown. On a resumed transfer curl counts only the
    // remaining bytes: with 400 on disk and 300 of 600 received, the callback gets 1000 and 700.
    if (total > 0 && *t->onProgress)
        (*t->onProgress)(t->offset + static_cast<double>(total), t->offset + static_cast<double>(now), t->url, t->customId);
    return 0;
}

long sizeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

}  // namespace

GDownloader::~GDownloader() { SideTransfers::cancel(m_transfer); }

void GDownloader::failed(const std::string& message, const std::string& customId) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "update download: %s", message.c_str());
    if (m_onError) m_onError(Error{message, customId});
}

void GDownloader::download(const std::string& url, const std::string& storedPath, const std::string& customId) {
    auto error = [this, &customId](const std::string& message) { failed(message, customId); };
    SideTransfers::cancel(m_transfer);
    m_transfer = 0;
    const std::string part = storedPath + ".part";
    const long have = m_resume ? sizeOf(part) : -1;
    auto t = std::make_shared<Transfer>();
    t->out = std::fopen(part.c_str(), have > 0 ? "ab" : "wb");
    if (t->out == nullptr) return error("cannot create " + part);
    CURL* h = HttpTransfer::newHandle(0);
    if (h == nullptr) return error("no HTTP handle");
    t->offset = have > 0 ? static_cast<double>(have) : 0.0;
    t->url = url;
    t->customId = customId;
    // Points at the member, so a progress callback set during the transfer takes effect at once.
    t->onProgress = &m_onProgress;
    curl_easy_setopt(h, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectionTimeout));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, m_stallSeconds);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeChunk);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, t.get());
    if (have > 0) curl_easy_setopt(h, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(have));
    m_transfer = SideTransfers::startWritten(h, "update download", [this, t, part, storedPath, have](const SideTransfers::Result& r) {
        // Cleared before the callbacks run: downloading() is false in them, and a download started
        // from one has no finished id to cancel.
        m_transfer = 0;
        const bool closed = t->close();
        // A failed transfer has its line already; the part stays for a later resume.
        if (!r.ok()) {
            if (m_onError) m_onError(Error{"download failed: " + r.why, t->customId});
            return;
        }
        auto error = [this, &t](const std::string& message) { failed(message, t->customId); };
        if (!closed) return error("cannot write " + part);
        // 206 means partial content. With a 200 the whole body was appended to the old bytes: 400
        // kept plus 1000 sent would make a file of 1400.
        if (have > 0 && r.status != 206) {
            // The server sent the whole file again after our part: start over next time.
            std::remove(part.c_str());
            return error("the server did not continue the download");
        }
        if (std::rename(part.c_str(), storedPath.c_str()) != 0) return error("cannot store " + storedPath);
        if (m_onSuccess) m_onSuccess(t->url, storedPath, t->customId);
    });
}

}  // namespace fightNS
