#pragma once
#include <map>
#include <string>
#include <vector>

// Tool-data files from readable JSON descriptions. A description is one JSON object per
// message: a member per field, named as in the message's .proto file; a number for int32,
// uint32 and float fields, true or false for bool, a string for string and bytes, an object for
// an embedded message and an array for a repeated field:
//
//     {"roleid": 1, "filename": "hero1",
//      "acts": [{"idx": 0, "name": "stand",
//                "frameimageset": [{"type": 1, "idx": 101, "url": "hero1/stand_01.png",
//                                   "fromframe": 1, "framecount": 30, "width": 32, "height": 48}]}]}
//
// The schema is read from the .proto files of the tool-data formats. A description with a
// member that names no field, or a value of the wrong type, is refused: the error names the
// description and the field.
namespace tooldata_writer {

class ToolDataSchema {
public:
    struct Field {
        std::string name;
        int number = 0;
        bool repeated = false;
        std::string type;  // "int32", "uint32", "bool", "float", "string", "bytes" or a full message name
    };
    struct Message {
        std::string name;  // full name, "toolData.ERoleSetD"
        std::vector<Field> fields;
    };

    // Reads every .proto file of `folder`. False with `error` when one cannot be read.
    bool load(const std::string& folder, std::string& error);
    // The message of a full name, or null.
    const Message* find(const std::string& fullName) const;

    // The folder of the tool-data .proto files of this source tree.
    static std::string defaultFolder();

private:
    std::map<std::string, Message> messages_;
};

// Encodes the JSON text `json` (read from `source`, named in errors) as the message `type`.
bool encodeJson(const ToolDataSchema& schema, const std::string& type, const std::string& json,
                const std::string& source, std::string& bytes, std::string& error);

// Reads the description file `jsonPath` and writes the tool-data file `outPath`.
bool writeToolDataFromJson(const ToolDataSchema& schema, const std::string& type, const std::string& jsonPath,
                           const std::string& outPath, std::string& error);

}  // namespace tooldata_writer
