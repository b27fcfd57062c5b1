#pragma once
#include <string>

#include <google/protobuf/message_lite.h>

// Reading a tool-data file: the whole file is one serialised message, nothing around it.
namespace toolData {

enum class ReadResult { Ok, NoData, Damaged };

// Reads `path` through the engine's file utilities and parses it into `message`. NoData for a
// missing or empty file (readers that need data treat it as absent), Damaged when the bytes are
// not a well-formed message; `message` is then cleared. `error` (optional) names the reason.
ReadResult readToolDataFile(const std::string& path, google::protobuf::MessageLite& message,
                            std::string* error = nullptr);

// The same over bytes already in memory.
ReadResult parseToolData(const void* bytes, size_t size, google::protobuf::MessageLite& message,
                         std::string* error = nullptr);

}  // namespace toolData
