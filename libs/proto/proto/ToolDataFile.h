#pragma once
#include <string>

#include <google/protobuf/message_lite.h>

// Reading a tool-data file: the whole file is one serialised message, nothing around it.
namespace toolData {

// Refused: the file was found damaged earlier in the run and is not read again; its reader
// named it then, so callers add no line of their own.
enum class ReadResult { Ok, NoData, Damaged, Refused };

// What zero bytes (a missing or empty file) are: absent data, or an empty message (as a role
// file reads, which does not test the size first).
enum class EmptyInput { NoData, EmptyMessage };

// The largest buffer a parse accepts, as the runtime's total-bytes limit of 64 MiB.
constexpr size_t kToolDataMaxBytes = size_t{64} << 20;

// Reads `path` through the engine's file utilities and parses it into `message`. NoData for a
// missing or empty file (readers that need data treat it as absent) unless `empty` makes it an
// empty message, Damaged when the bytes are not a well-formed message or exceed 64 MiB (the
// file is then noted among the engine's refused data files), Refused for a file noted so
// before; `message` is then cleared. `error` (optional) names the reason.
ReadResult readToolDataFile(const std::string& path, google::protobuf::MessageLite& message,
                            std::string* error = nullptr, EmptyInput empty = EmptyInput::NoData);

// The same over bytes already in memory.
ReadResult parseToolData(const void* bytes, size_t size, google::protobuf::MessageLite& message,
                         std::string* error = nullptr, EmptyInput empty = EmptyInput::NoData);

}  // namespace toolData
