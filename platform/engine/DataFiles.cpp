/*
 * Checks file names found in data files, loads property lists as dictionaries, and remembers which
 * files were refused. The loaders only return a reason and leave logging and noting the fault to
 * their caller. The record is one set shared by the whole program.
 */
#include "engine/DataFiles.h"

#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistParser.h"

namespace cocos2d {
namespace {

struct Faults {
    std::set<std::string> names;
    std::string first;
};

Faults& faults() {
    static Faults all;
    return all;
}

}  // namespace

bool isDataName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    // Whole segments between either kind of slash are compared, so "a/../b" is refused while
    // "a..b" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool acceptDataName(const std::string& file, const std::string& name) {
    if (isDataName(name)) return true;
    log("%s: file \"%s\" lies outside the data folders; refused", file.c_str(), name.c_str());
    return false;
}

bool dictionaryOfPlist(const char* data, int size, ValueMap* out, std::string* why) {
    Value value;
    std::string error;
    // The size is checked before the cast, which would turn a negative one into a huge length. On
    // failure the output map is left untouched.
    if (size <= 0 || !parsePlist(data, static_cast<size_t>(size), &value, &error)) {
        *why = "not a property list: " + (error.empty() ? std::string("no data") : error);
        return false;
    }
    if (value.getType() != Value::Type::MAP) {
        *why = "property list holds no dictionary";
        return false;
    }
    *out = value.asValueMap();
    return true;
}

bool readValueMap(const std::string& filename, ValueMap* out, std::string* why) {
    Data data = FileUtils::getInstance()->getDataFromFile(filename);
    if (data.isNull()) {
        *why = "missing or empty";
        return false;
    }
    return dictionaryOfPlist(reinterpret_cast<const char*>(data.getBytes()), static_cast<int>(data.getSize()), out, why);
}

void noteDataFault(const std::string& name) {
    Faults& f = faults();
    // Only a new name that makes the set's size 1 becomes the first fault; repeats change nothing.
    if (f.names.insert(name).second && f.names.size() == 1) f.first = name;
}

bool isRefusedData(const std::string& name) { return faults().names.count(name) != 0; }

int dataFaultCount() { return static_cast<int>(faults().names.size()); }

const std::string& firstDataFault() { return faults().first; }

}  // namespace cocos2d
