#pragma once

// libcurl's process-wide state. libcurl wants it started before any thread uses the library
// and ended only when none does any more, and neither step is safe beside a transfer. So one
// owner holds it for the whole process: the client's main and the test programs' environment
// make one before any thread starts and end it after the network workers are done. No
// downloader or transfer starts or ends it.
class CurlGlobal {
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    // Whether an owner started libcurl (and it started).
    static bool started();
};
