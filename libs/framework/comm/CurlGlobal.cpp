/*
 * Starts libcurl when the owner object is built and ends it when that object goes; cleanup follows
 * only a successful start, and started() reads the shared flag without needing the object.
 */
#include "comm/CurlGlobal.h"

#include <cassert>
#include <cstdio>

#include <curl/curl.h>

namespace {
bool g_started = false;
bool g_owned = false;
}  // namespace

CurlGlobal::CurlGlobal() {
    assert(!g_owned && "one owner of libcurl's state per process");
    g_owned = true;
    g_started = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    if (!g_started) std::fprintf(stderr, "libcurl could not start: no HTTP transfer will work\n");
}

CurlGlobal::~CurlGlobal() {
    if (g_started) curl_global_cleanup();
    g_started = false;
    g_owned = false;
}

bool CurlGlobal::started() { return g_started; }
