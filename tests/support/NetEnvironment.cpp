// The test programs' part of what the client's main does first: libcurl's process-wide state,
// started before any test starts a thread and ended once the program's tests are over. It sits
// beside TestEnvironment.cpp because only the programs that make HTTP transfers link libcurl.
#include "comm/CurlGlobal.h"

namespace {
const CurlGlobal g_curl;
}  // namespace
