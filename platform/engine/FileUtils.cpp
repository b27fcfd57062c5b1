/*
 * Finds files by trying a name behind each search path in order, and reads or writes them whole.
 * Reading bytes or text goes through fullPathForFilename, so a name that resolves nowhere reads as
 * empty, while writing, making directories and removing take their path as given. The search paths
 * and the writable root are stored through withSlash, so a name can be appended directly.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/PlistParser.h"
#include "engine/WholeFile.h"

namespace cocos2d {
namespace {

FileUtils* g_instance = nullptr;

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string defaultWritableRoot() {
    if (const char* root = std::getenv("GAME_WRITABLE_ROOT")) return root;
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share/game-client";
    return "/tmp/game-client";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_instance) g_instance = new FileUtils();
    return g_instance;
}

void FileUtils::destroyInstance() {
    delete g_instance;
    // Nulled so that the next getInstance builds a new object, which reads the environment again.
    g_instance = nullptr;
}

// The one empty search path makes relative names resolve against the working directory until other
// paths are added.
FileUtils::FileUtils() : searchPaths_{""}, writablePath_(withSlash(defaultWritableRoot())) {}

std::string FileUtils::withSlash(const std::string& path) {
    // Empty stays empty: a slash here would turn the working directory into the filesystem root.
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    // An absolute name skips the search paths but must still be a regular file, so a directory
    // gives "".
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    for (const std::string& dir : searchPaths_) {
        std::string candidate = dir + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return data;
    std::ifstream in(path, std::ios::binary);
    if (!in) return data;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    data.fastSet(std::move(bytes));
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Data data = getDataFromFile(filename);
    if (data.isNull()) return "";
    return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    ValueMap map;
    std::string why;
    if (!cocos2d::readValueMap(filename, &map, &why))
        log("FileUtils: property list \"%s\": %s", filename.c_str(), why.c_str());
    return map;
}

ValueMap FileUtils::getValueMapFromData(const char* data, int size) const {
    ValueMap map;
    std::string why;
    if (!dictionaryOfPlist(data, size, &map, &why)) log("FileUtils: %s", why.c_str());
    return map;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return WholeFile::save(fullPath, text);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    if (data.isNull()) return WholeFile::save(fullPath, nullptr, 0);
    return WholeFile::save(fullPath, data.getBytes(), static_cast<size_t>(data.getSize()));
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    // Creates every missing level, like mkdir -p.
    std::string path;
    // Runs one step past the last character so that the final level is made too. For "/a/b" it
    // handles "/a" at index 2 and "/a/b" at index 4; at index 0 the path is still empty and is
    // skipped.
    for (size_t i = 0; i <= fullPath.size(); ++i) {
        if (i == fullPath.size() || fullPath[i] == '/') {
            if (!path.empty()) {
                struct stat st;
                if (::stat(path.c_str(), &st) != 0 && ::mkdir(path.c_str(), 0755) != 0) return false;
            }
        }
        if (i < fullPath.size()) path.push_back(fullPath[i]);
    }
    struct stat st;
    // The loop accepts a level that exists as a plain file, so the end of the path is checked to
    // be a directory.
    return ::stat(fullPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::removeFile(const std::string& fullPath) const { return std::remove(fullPath.c_str()) == 0; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    // Adding one by one gives each entry its slash and drops repeats: "a", "b", "a" ends as "b/",
    // "a/".
    for (const std::string& p : paths) addSearchPath(p, false);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string dir = withSlash(path);
    auto it = std::find(searchPaths_.begin(), searchPaths_.end(), dir);
    // A known path is taken out before it is inserted again, so adding it moves it.
    if (it != searchPaths_.end()) searchPaths_.erase(it);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), dir);
    else
        searchPaths_.push_back(dir);
}

std::string FileUtils::getWritablePath() const {
    // The path is passed without its final slash. This runs at each call, so a root that was
    // changed or deleted is made again.
    createDirectory(writablePath_.substr(0, writablePath_.size() - 1));
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withSlash(path); }

}  // namespace cocos2d
