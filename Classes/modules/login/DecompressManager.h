#pragma once
#include <atomic>
#include <functional>
#include <string>

namespace fightNS {

// Unpacks the resource pack "res.jpg" (a zip archive, read whole into memory) into "update/"
// of the writable path on a detached thread. The thread writes only the files and `precent`:
// 0 to 100 while files are written, 100 when done, -2 after a failure, which leaves the files
// already written. A directory entry must come before the files inside it. Entries whose names
// are absolute, hold "\\" or a ".." segment are refused before anything is written for them.
class DecompressManager {
public:
    static std::atomic<int> precent;

    // Resolves the pack and the target on the calling thread, then starts the thread. 1.
    static int startDecompress();
    // The unpacking itself, on the calling thread, reporting each new progress value; the
    // thread runs it with a report that stores into `precent`.
    static void decompressNow(const std::string& packPath, const std::string& targetDir,
                              const std::function<void(int)>& report);
    // The path up to its last "/" or "\\"; the path itself when it holds neither.
    static std::string basename(const std::string& path);
};

}  // namespace fightNS
