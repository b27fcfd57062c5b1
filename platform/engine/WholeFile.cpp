/*
 * Replaces a file by way of a temporary: the constructor opens it, write appends to it and commit
 * renames it over the target. A non-empty temp_ means a temporary is still ours to remove, so
 * abandon can run in commit and again in the destructor.
 */
#include "engine/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace cocos2d {

WholeFile::WholeFile(const std::string& path, const Options& options)
    : path_(path), temp_(path + options.tempSuffix), toDisk_(options.toDisk) {
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, options.mode);
    // Only a temporary of our own making is ever removed.
    if (fd_ < 0) temp_.clear();
    // One left by an older build may carry wider rights than asked.
    else if (::fchmod(fd_, options.mode) != 0) failed_ = true;
}

WholeFile::~WholeFile() { abandon(); }

bool WholeFile::write(const void* data, size_t size) {
    if (!good()) return false;
    const char* at = static_cast<const char*>(data);
    // The system may take fewer bytes than offered, so the loop goes on from where it stopped; a
    // call interrupted by a signal is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd_, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool WholeFile::commit() {
    if (!good() || (toDisk_ && ::fsync(fd_) != 0)) {
        abandon();
        return false;
    }
    const int closed = ::close(fd_);
    // Cleared before the result is looked at, so that abandon does not close the same descriptor
    // twice.
    fd_ = -1;
    if (closed != 0 || std::rename(temp_.c_str(), path_.c_str()) != 0) {
        failed_ = true;
        abandon();
        return false;
    }
    temp_.clear();
    return true;
}

void WholeFile::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) std::remove(temp_.c_str());
    temp_.clear();
}

bool WholeFile::save(const std::string& path, const void* data, size_t size, const Options& options) {
    WholeFile file(path, options);
    return file.write(data, size) && file.commit();
}

}  // namespace cocos2d
