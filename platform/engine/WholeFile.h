#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace cocos2d {

// Writes a file whole or not at all. The bytes go to a temporary beside the target (the
// target's name and `tempSuffix`), which replaces the target only when every write, the flush
// and the close succeeded. On any failure, or when the writer ends uncommitted, the temporary
// is removed and the old file stays as it was. The folder must exist.
struct WholeFileOptions {
    mode_t mode = 0644;
    const char* tempSuffix = ".tmp";
    // Waits for the disk before the rename; costs milliseconds, so only for files rarely written.
    bool toDisk = false;
};

class WholeFile {
public:
    using Options = WholeFileOptions;

    explicit WholeFile(const std::string& path) : WholeFile(path, Options()) {}
    WholeFile(const std::string& path, const Options& options);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // False once the temporary could not be made or any write has failed; later writes do nothing.
    bool good() const { return fd_ >= 0 && !failed_; }
    bool write(const void* data, size_t size);
    // Flushes, closes and renames over the target; false (and the target untouched) when any step failed.
    bool commit();

    // The whole of `bytes` at `path` in one call.
    static bool save(const std::string& path, const void* data, size_t size, const Options& options = Options());
    static bool save(const std::string& path, const std::string& bytes, const Options& options = Options()) {
        return save(path, bytes.data(), bytes.size(), options);
    }

private:
    void abandon();

    std::string path_, temp_;
    bool toDisk_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace cocos2d
