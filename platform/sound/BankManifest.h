#pragma once
#include <string>
#include <vector>

namespace sound {

// Our own bank format, a small text manifest (the device plays nothing, so no samples):
//   project file:  "project <name>" / "bank <sample bank name>" / "event <name> <duration ms>",
//                  closed by "end <number of events>"
//   sample bank:   "samples <sample bank name>"
// Blank lines and lines starting with '#' are skipped. Duration 0 means the event plays until
// it is stopped (music). Each file ends with a newline, so one cut short is refused: a project
// without its end line, with a count that does not match, or a file without its last newline.
struct ManifestEvent {
    std::string name;
    long durationMs = 0;
};

struct ProjectManifest {
    std::string name;
    std::string bank;
    std::vector<ManifestEvent> events;
};

// False (with `error` set) for an unknown keyword, a missing field, a bad duration or a file
// cut short.
bool parseProject(const char* data, std::size_t size, ProjectManifest& out, std::string& error);
bool parseSampleBank(const char* data, std::size_t size, std::string& bankName, std::string& error);

// The text of a project manifest; used by the writers of test and sample data.
std::string writeProject(const ProjectManifest& project);
std::string writeSampleBank(const std::string& bankName);

}  // namespace sound
