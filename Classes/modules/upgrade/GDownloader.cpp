#include "modules/upgrade/GDownloader.h"

#include <cstdio>
#include <sys/stat.h>

#include <curl/curl.h>

#include "comm/GameDebugger.h"
#include "modules/login/HttpTransfer.h"

namespace fightNS {
namespace {

struct Transfer {
    FILE* out;
    double offset;
    const std::string* url;
    const std::string* customId;
    const GDownloader::ProgressCallback* onProgress;
};

size_t writeChunk(char* data, size_t size, size_t n, void* target) {
    return std::fwrite(data, size, n, static_cast<Transfer*>(target)->out) * size;
}

int progress(void* target, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    const Transfer* t = static_cast<Transfer*>(target);
    if (total > 0 && *t->onProgress)
        (*t->onProgress)(t->offset + static_cast<double>(total), t->offset + static_cast<double>(now), *t->url,
                         *t->customId);
    return 0;
}

long sizeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

}  // namespace

void GDownloader::downloadSync(const std::string& url, const std::string& storedPath, const std::string& customId) {
    auto error = [&](const std::string& message) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "GDownloader: %s", message.c_str());
        if (m_onError) m_onError(Error{message, customId});
    };
    const std::string part = storedPath + ".part";
    const long have = m_resume ? sizeOf(part) : -1;
    FILE* out = std::fopen(part.c_str(), have > 0 ? "ab" : "wb");
    if (out == nullptr) return error("cannot create " + part);
    CURL* h = HttpTransfer::newHandle(0);
    if (h == nullptr) {
        std::fclose(out);
        return error("no HTTP handle");
    }
    Transfer t{out, have > 0 ? static_cast<double>(have) : 0.0, &url, &customId, &m_onProgress};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectionTimeout));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeChunk);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    if (have > 0) curl_easy_setopt(h, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(have));
    const CURLcode code = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(h);
    const bool closed = std::fclose(out) == 0;
    if (code != CURLE_OK || !closed) {
        // The part stays for a later resume.
        return error("download failed, code " + std::to_string(static_cast<int>(code)) + ", status " +
                     std::to_string(status));
    }
    if (have > 0 && status != 206) {
        // The server sent the whole file again after our part: start over next time.
        std::remove(part.c_str());
        return error("the server did not continue the download");
    }
    if (std::rename(part.c_str(), storedPath.c_str()) != 0) return error("cannot store " + storedPath);
    if (m_onSuccess) m_onSuccess(url, storedPath, customId);
}

}  // namespace fightNS
