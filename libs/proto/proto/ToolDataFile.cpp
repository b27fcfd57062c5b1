/*
 * Loads one protobuf message from a file or from memory and reports the outcome as a ReadResult.
 * The file route resolves the name, turns away files already noted as damaged, and passes the
 * bytes to parseToolData; new damage is noted for later calls.
 */
#include "ToolDataFile.h"

#include "engine/DataFiles.h"
#include "engine/FileUtils.h"

namespace toolData {

ReadResult parseToolData(const void* bytes, size_t size, google::protobuf::MessageLite& message,
                         std::string* error, EmptyInput empty) {
    message.Clear();
    if (size == 0 || bytes == nullptr) {
        if (empty == EmptyInput::EmptyMessage) return ReadResult::Ok;
        if (error) *error = "no data";
        return ReadResult::NoData;
    }
    // Must precede the parse, whose size argument is an int; the limit keeps the cast below from
    // overflowing.
    if (size > kToolDataMaxBytes) {
        if (error) *error = "larger than 64 MiB";
        return ReadResult::Damaged;
    }
    if (!message.ParseFromArray(bytes, static_cast<int>(size))) {
        // A failed parse can leave the fields read so far, so they are dropped.
        message.Clear();
        if (error) *error = "not a well-formed " + message.GetTypeName();
        return ReadResult::Damaged;
    }
    return ReadResult::Ok;
}

ReadResult readToolDataFile(const std::string& path, google::protobuf::MessageLite& message, std::string* error,
                            EmptyInput empty) {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    // Battles ask for the same roles, actions, maps and trees at every scene.
    if (!fullPath.empty() && cocos2d::isRefusedData(fullPath)) {
        message.Clear();
        if (error) *error = path + ": refused earlier";
        return ReadResult::Refused;
    }
    // An unresolved name becomes empty data, so a missing file and an empty one both follow the
    // `empty` choice.
    cocos2d::Data data = fullPath.empty() ? cocos2d::Data() : files->getDataFromFile(fullPath);
    ReadResult r = parseToolData(data.getBytes(), static_cast<size_t>(data.getSize()), message, error, empty);
    if (r == ReadResult::Damaged) cocos2d::noteDataFault(fullPath);
    if (r != ReadResult::Ok && error) *error = path + ": " + *error;
    return r;
}

}  // namespace toolData
