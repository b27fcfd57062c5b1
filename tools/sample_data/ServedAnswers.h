#pragma once
#include <map>
#include <string>

// The answers and notices the local game server writes, as it writes them. A fresh server on
// loopback is played as the client plays it (login 1, role list 3, creation 5, entering 9),
// then asked every other id once, with an empty body and, where that brings nothing, with
// `fallbackBody` (a body that fills any request class); at last it pushes every notice it can
// push. Holds, per id written, the longest body written under it; frames with a bad CRC are
// left out. Requests that stamp the wall clock into the server's world go last, and the one
// whose answer carries the clock is not asked, so the bodies are the same on every run.
// Empty when the server cannot listen or the link fails.
std::map<int, std::string> servedAnswers(const std::string& fallbackBody);
