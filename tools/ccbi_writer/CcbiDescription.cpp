#include "CcbiDescription.h"

#include <map>

#include <rapidjson/document.h>

namespace ccbi {
namespace {

using Json = rapidjson::Value;

const std::map<std::string, Type>& typeNames() {
    static const std::map<std::string, Type> names = {
        {"Position", Type::Position},
        {"Size", Type::Size},
        {"Point", Type::Point},
        {"PointLock", Type::PointLock},
        {"ScaleLock", Type::ScaleLock},
        {"Degrees", Type::Degrees},
        {"Integer", Type::Integer},
        {"Float", Type::Float},
        {"FloatVar", Type::FloatVar},
        {"Check", Type::Check},
        {"SpriteFrame", Type::SpriteFrame},
        {"Texture", Type::Texture},
        {"Byte", Type::Byte},
        {"Color3", Type::Color3},
        {"Color4FVar", Type::Color4FVar},
        {"Flip", Type::Flip},
        {"Blendmode", Type::Blendmode},
        {"FntFile", Type::FntFile},
        {"Text", Type::Text},
        {"FontTTF", Type::FontTTF},
        {"IntegerLabeled", Type::IntegerLabeled},
        {"Block", Type::Block},
        {"String", Type::String},
        {"BlockCCControl", Type::BlockCCControl},
        {"FloatScale", Type::FloatScale},
        {"FloatXY", Type::FloatXY},
    };
    return names;
}

class Reader {
public:
    std::string error;

    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }

    bool type(const Json& j, Type& out) {
        if (!j.IsObject() || !j.HasMember("type") || !j["type"].IsString()) return fail("a property without a type");
        auto it = typeNames().find(j["type"].GetString());
        if (it == typeNames().end()) return fail(std::string("unknown property type ") + j["type"].GetString());
        out = it->second;
        return true;
    }

    bool scalar(const Json& j, Prop& p) {
        if (j.IsBool())
            p.n.push_back(j.GetBool() ? 1 : 0);
        else if (j.IsNumber())
            p.n.push_back(j.GetDouble());
        else if (j.IsString())
            p.s.emplace_back(j.GetString(), j.GetStringLength());
        else
            return fail("a value that is not a number, bool or string");
        return true;
    }

    bool value(const Json& j, Prop& p) {
        if (!j.IsArray()) return scalar(j, p);
        for (const Json& e : j.GetArray())
            if (!scalar(e, p)) return false;
        return true;
    }

    bool property(const Json& j, Prop& p) {
        if (!type(j, p.type)) return false;
        if (!j.HasMember("name") || !j["name"].IsString()) return fail("a property without a name");
        p.name = j["name"].GetString();
        if (j.HasMember("platform") && j["platform"].IsInt()) p.platform = j["platform"].GetInt();
        if (!j.HasMember("value")) return fail("property " + p.name + " has no value");
        return value(j["value"], p);
    }

    bool properties(const Json& j, const char* key, std::vector<Prop>& out) {
        if (!j.HasMember(key)) return true;
        if (!j[key].IsArray()) return fail(std::string(key) + " is not a list");
        for (const Json& e : j[key].GetArray()) {
            Prop p;
            if (!property(e, p)) return false;
            out.push_back(std::move(p));
        }
        return true;
    }

    bool track(const Json& j, Track& t) {
        if (!type(j, t.type)) return false;
        if (!j.HasMember("name") || !j["name"].IsString()) return fail("a track without a name");
        t.name = j["name"].GetString();
        if (!j.HasMember("keyframes") || !j["keyframes"].IsArray()) return fail("track " + t.name + " has no keyframes");
        for (const Json& k : j["keyframes"].GetArray()) {
            Keyframe kf;
            if (!k.IsObject() || !k.HasMember("time") || !k["time"].IsNumber()) return fail("a keyframe without a time");
            kf.time = static_cast<float>(k["time"].GetDouble());
            if (k.HasMember("easing") && k["easing"].IsInt()) kf.easing = k["easing"].GetInt();
            kf.value.type = t.type;
            if (!k.HasMember("value") || !value(k["value"], kf.value)) return fail("a keyframe without a value");
            t.keyframes.push_back(std::move(kf));
        }
        return true;
    }

    bool node(const Json& j, Node& n, int depth) {
        if (depth > 64) return fail("nodes nested too deeply");
        if (!j.IsObject()) return fail("a node that is not an object");
        if (j.HasMember("class") && j["class"].IsString()) n.className = j["class"].GetString();
        if (j.HasMember("member") && j["member"].IsString()) {
            n.memberName = j["member"].GetString();
            n.assignType = 1;
            if (j.HasMember("memberTarget") && j["memberTarget"].IsString() &&
                std::string(j["memberTarget"].GetString()) == "owner")
                n.assignType = 2;
        }
        if (!properties(j, "properties", n.properties) || !properties(j, "custom", n.custom)) return false;
        if (j.HasMember("animations")) {
            if (!j["animations"].IsArray()) return fail("animations is not a list");
            for (const Json& a : j["animations"].GetArray()) {
                SequenceTracks st;
                if (!a.IsObject() || !a.HasMember("sequence") || !a["sequence"].IsInt())
                    return fail("an animation without a sequence id");
                st.sequenceId = a["sequence"].GetInt();
                if (a.HasMember("tracks") && a["tracks"].IsArray()) {
                    for (const Json& t : a["tracks"].GetArray()) {
                        Track tr;
                        if (!track(t, tr)) return false;
                        st.tracks.push_back(std::move(tr));
                    }
                }
                n.animated.push_back(std::move(st));
            }
        }
        if (j.HasMember("children")) {
            if (!j["children"].IsArray()) return fail("children is not a list");
            for (const Json& c : j["children"].GetArray()) {
                Node child;
                if (!node(c, child, depth + 1)) return false;
                n.children.push_back(std::move(child));
            }
        }
        return true;
    }
};

}  // namespace

bool parseDescription(const std::string& json, Document& out, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    if (d.HasParseError() || !d.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    Reader r;
    Document doc;
    if (d.HasMember("sequences")) {
        if (!d["sequences"].IsArray()) {
            error = "sequences is not a list";
            return false;
        }
        for (const Json& s : d["sequences"].GetArray()) {
            if (!s.IsObject() || !s.HasMember("name") || !s["name"].IsString()) {
                error = "a sequence without a name";
                return false;
            }
            Sequence seq;
            seq.name = s["name"].GetString();
            seq.id = s.HasMember("id") && s["id"].IsInt() ? s["id"].GetInt() : static_cast<int>(doc.sequences.size());
            seq.duration = s.HasMember("duration") && s["duration"].IsNumber()
                               ? static_cast<float>(s["duration"].GetDouble())
                               : 0.0f;
            seq.chainedId = s.HasMember("chained") && s["chained"].IsInt() ? s["chained"].GetInt() : -1;
            doc.sequences.push_back(seq);
        }
    }
    if (d.HasMember("autoPlay") && d["autoPlay"].IsInt()) doc.autoPlaySequenceId = d["autoPlay"].GetInt();
    if (!d.HasMember("root") || !r.node(d["root"], doc.root, 0)) {
        error = r.error.empty() ? "no root node" : r.error;
        return false;
    }
    out = std::move(doc);
    return true;
}

}  // namespace ccbi
