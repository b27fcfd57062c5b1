#include "ZVJson.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace ZVJson {

bool readObject(const std::string& text, NSDictionary& out) {
    out = NSDictionary();
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const std::string key(it->name.GetString(), it->name.GetStringLength());
        const rapidjson::Value& v = it->value;
        if (v.IsString()) out.setString(key, std::string(v.GetString(), v.GetStringLength()));
        else if (v.IsInt64()) out.setNumber(key, v.GetInt64());
        else if (v.IsNumber()) out.setString(key, std::to_string(v.GetDouble()));
        else if (v.IsBool()) out.setString(key, v.GetBool() ? "true" : "false");
    }
    return true;
}

std::string write(const NSDictionary& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const std::string& key : values.keys()) {
        if (values.isNumber(key)) {
            w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            w.Int64(values.integerForKey(key));
        } else if (values.isText(key)) {
            const std::string text = values.stringForKey(key);
            w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string describe(const NSDictionary& values, std::initializer_list<const char*> hidden) {
    std::string out = "{";
    for (const std::string& key : values.keys()) {
        bool hide = false;
        for (const char* h : hidden) hide = hide || key == h;
        if (hide || !(values.isNumber(key) || values.isText(key))) continue;
        if (out.size() > 1) out += ", ";
        out += key + "=" + values.stringForKey(key);
    }
    return out + "}";
}

}  // namespace ZVJson
