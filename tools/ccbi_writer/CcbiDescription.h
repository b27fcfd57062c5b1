#pragma once
#include <string>

#include "CcbiWriter.h"

// A readable description of a layout, in JSON, turned into a ccbi::Document:
//
//   { "sequences": [ { "name": "open", "id": 0, "duration": 0.5, "chained": -1 } ],
//     "autoPlay": -1,
//     "root": { "class": "GUILayer", "member": "title", "memberTarget": "root" | "owner",
//               "properties": [ { "name": "position", "type": "Position", "value": [10, 20, 0] } ],
//               "custom": [ { "name": "kind", "type": "Integer", "value": 3 } ],
//               "animations": [ { "sequence": 0, "tracks": [ { "name": "scale", "type": "ScaleLock",
//                   "keyframes": [ { "time": 0, "easing": 1, "value": [1, 1, 0] } ] } ] } ],
//               "children": [ ... ] } }
//
// "type" is a property type name of FORMAT.md. A value is a number, a bool, a string or an
// array of them; numbers and bools fill the value's numbers and strings its strings, each in
// order (a Block is [ "selector", 1 ], a SpriteFrame [ "sheet.plist", "frame.png" ]).
namespace ccbi {

// False with a reason when the text is not such a description.
bool parseDescription(const std::string& json, Document& out, std::string& error);

}  // namespace ccbi
