/*
 * Writes a list of entries to a zip file through minizip, or returns the archive as bytes by way
 * of a temporary file. Both paths share writeZip, which stops at the first failing entry and keeps
 * that error.
 */
#include "ZipWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <minizip/zip.h>

namespace zip_writer {

bool writeZip(const std::string& path, const std::vector<Entry>& entries, std::string& error) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zf == nullptr) {
        error = "cannot create " + path;
        return false;
    }
    bool ok = true;
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        const bool dir = !e.name.empty() && e.name.back() == '/';
        // 0x10 is the MS-DOS directory attribute; directory entries are also stored rather than
        // deflated.
        info.external_fa = dir ? 0x10 : 0;
        if (zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  dir ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK) {
            error = "cannot add " + e.name;
            ok = false;
            break;
        }
        if (!e.data.empty() && zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size())) != ZIP_OK) {
            error = "cannot write " + e.name;
            ok = false;
        }
        // Runs after a failed write too, since the open entry has to be closed before the archive.
        zipCloseFileInZip(zf);
        if (!ok) break;
    }
    // The archive is closed on every path to release the handle, and an earlier error is not
    // overwritten.
    if (zipClose(zf, nullptr) != ZIP_OK && ok) {
        error = "cannot finish " + path;
        ok = false;
    }
    return ok;
}

std::string zipBytes(const std::vector<Entry>& entries) {
    char name[] = "/tmp/zip_writer_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "";
    // Only the unique name is needed, as writeZip opens the file again by path.
    close(fd);
    std::string error;
    std::string out;
    if (writeZip(name, entries, error)) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        out = all.str();
    }
    std::remove(name);
    return out;
}

}  // namespace zip_writer
