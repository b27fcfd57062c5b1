#pragma once
#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/Value.h"

namespace cocos2d {

// Resolves relative file names through an ordered list of search paths and reads and writes
// whole files. The writable path lies under a root that tests and tools can point elsewhere
// (the environment variable GAME_WRITABLE_ROOT, or setWritablePath). Absolute names are used
// as they are. Main thread only, like the rest of the engine.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Forgets search paths and the cache of resolved names (tests).
    static void destroyInstance();

    // The first search path holding `filename`, joined with it; "" when none does.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole file; Data::Null (empty) when it cannot be read.
    Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // The top dictionary of an XML property list; empty (with a line naming it) when the file is
    // missing, not a plist, or its top value is not a dictionary.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, int size) const;

    // Whole or not at all: false, and the old file kept, when any write or the close fails.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;

    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Adds `path` at the end, or first when `front`; a path is kept at most once.
    void addSearchPath(const std::string& path, bool front = false);

    // Ends with '/'; created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    FileUtils();
    static std::string withSlash(const std::string& path);

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace cocos2d
