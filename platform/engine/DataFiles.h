#pragma once
#include <string>

#include "engine/Value.h"

namespace cocos2d {

// What the readers of data files (pictures, sheets, layouts, fonts) share. Main thread only,
// like the readers.

// Whether a file name read from a data file stays inside the data folders: not empty, relative
// (no "/" or "\\" first, no drive letter) and with no ".." segment.
bool isDataName(const std::string& name);

// The one check every reader makes before it opens a file that a data file names (font pages,
// layouts' pictures and fonts, sheet textures, tool-data pictures, download names): true when
// `name` is a data name; otherwise one line naming `file` (what named it) and `name`, and false,
// and the reader refuses the name.
bool acceptDataName(const std::string& file, const std::string& name);

// The top dictionary of the XML property list `filename`; false with the reason (for the
// caller's own line) when it is missing, not a plist, or its top value is not a dictionary.
bool readValueMap(const std::string& filename, ValueMap* out, std::string* why);
// The same of a property list's bytes in memory.
bool dictionaryOfPlist(const char* data, int size, ValueMap* out, std::string* why);

// The one registry of the data files refused this run as damaged, shared by every reader
// (pictures that do not decode, sheets, layouts, fonts, tables, sound banks and tool data that
// do not read; a picture that is merely absent is not counted). A reader names the file in its
// own line when it refuses it and notes it here; readers that remember refusals look here
// before reading, so a damaged file is read and named once however often it is asked for. The
// program's exit line counts them, each name once. `name` is best the file's full path where
// it was found, so that files of one name in two folders stay two; else the name asked for.
void noteDataFault(const std::string& name);
bool isRefusedData(const std::string& name);
int dataFaultCount();
const std::string& firstDataFault();  // "" when none

}  // namespace cocos2d
