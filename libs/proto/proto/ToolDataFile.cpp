#include "ToolDataFile.h"

#include <climits>

#include "engine/FileUtils.h"

namespace toolData {

ReadResult parseToolData(const void* bytes, size_t size, google::protobuf::MessageLite& message,
                         std::string* error) {
    message.Clear();
    if (size == 0 || bytes == nullptr) {
        if (error) *error = "no data";
        return ReadResult::NoData;
    }
    if (size > static_cast<size_t>(INT_MAX) || !message.ParseFromArray(bytes, static_cast<int>(size))) {
        message.Clear();
        if (error) *error = "not a well-formed " + message.GetTypeName();
        return ReadResult::Damaged;
    }
    return ReadResult::Ok;
}

ReadResult readToolDataFile(const std::string& path, google::protobuf::MessageLite& message, std::string* error) {
    cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
    ReadResult r = parseToolData(data.getBytes(), static_cast<size_t>(data.getSize()), message, error);
    if (r != ReadResult::Ok && error) *error = path + ": " + *error;
    return r;
}

}  // namespace toolData
