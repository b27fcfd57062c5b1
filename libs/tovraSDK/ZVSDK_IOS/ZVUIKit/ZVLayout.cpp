#include "ZVUIKit/ZVLayout.h"

#include <rapidjson/document.h>

#include "ZVRootView.h"
#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "shell/UIButton.h"
#include "shell/UIImageView.h"
#include "shell/UILabel.h"
#include "shell/UITextField.h"

namespace {

constexpr size_t kLimit = 256 * 1024;

cocos2d::Rect frameOf(const rapidjson::Value& node) {
    if (!node.HasMember("frame") || !node["frame"].IsArray() || node["frame"].Size() != 4) return cocos2d::Rect();
    const auto& f = node["frame"];
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        if (!f[i].IsNumber()) return cocos2d::Rect();
    return cocos2d::Rect(f[0].GetFloat(), f[1].GetFloat(), f[2].GetFloat(), f[3].GetFloat());
}

bool colourOf(const rapidjson::Value& node, const char* key, UIColor& out) {
    if (!node.HasMember(key) || !node[key].IsArray() || node[key].Size() != 4) return false;
    const auto& c = node[key];
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        if (!c[i].IsNumber()) return false;
    out = {c[0].GetFloat(), c[1].GetFloat(), c[2].GetFloat(), c[3].GetFloat()};
    return true;
}

std::string textOf(const rapidjson::Value& node, const char* key) {
    return node.HasMember(key) && node[key].IsString() ? node[key].GetString() : "";
}

struct Builder {
    const std::string& layout;
    const std::map<std::string, ZVLayout::Action>& actions;
    std::map<std::string, UIView*>& outlets;
    int depth = 0;

    std::shared_ptr<UIView> build(const rapidjson::Value& node) {
        if (!node.IsObject() || ++depth > 32) return nullptr;
        const std::string type = textOf(node, "type");
        const cocos2d::Rect frame = frameOf(node);
        std::shared_ptr<UIView> view;
        if (type == "label") {
            auto label = std::make_shared<UILabel>(nullptr, frame);
            label->setText(textOf(node, "text"));
            UIColor c;
            if (colourOf(node, "textColor", c)) label->setTextColor(c);
            view = label;
        } else if (type == "button") {
            auto button = std::make_shared<UIButton>(nullptr, frame);
            button->setTitle(textOf(node, "title"), UIControlState::Normal);
            const std::string selector = textOf(node, "action");
            if (!selector.empty()) {
                auto it = actions.find(selector);
                if (it == actions.end())
                    GameDebugger::sendLog("ZVSDK", 0, "layout %s: no action %s", layout.c_str(), selector.c_str());
                else
                    button->setAction(it->second);
            }
            view = button;
        } else if (type == "textField") {
            auto field = std::make_shared<UITextField>(nullptr, frame);
            field->setText(textOf(node, "text"));
            field->setSecureTextEntry(node.HasMember("secure") && node["secure"].IsBool() && node["secure"].GetBool());
            UIColor c;
            if (colourOf(node, "textColor", c)) field->setTextColor(c);
            view = field;
        } else if (type == "image") {
            auto image = std::make_shared<UIImageView>(nullptr, frame);
            image->setImage(textOf(node, "image"));
            view = image;
        } else {
            view = std::make_shared<UIView>(nullptr, frame);
        }
        UIColor bg;
        if (colourOf(node, "color", bg)) view->setBackgroundColor(bg);
        if (node.HasMember("hidden") && node["hidden"].IsBool()) view->setHidden(node["hidden"].GetBool());
        const std::string name = textOf(node, "name");
        if (!name.empty()) outlets[name] = view.get();
        if (node.HasMember("children") && node["children"].IsArray())
            for (const auto& child : node["children"].GetArray())
                if (auto built = build(child)) view->addSubview(built);
        --depth;
        return view;
    }
};

}  // namespace

std::shared_ptr<UIView> ZVLayout::load(const std::string& className, const std::map<std::string, Action>& actions,
                                       std::map<std::string, UIView*>& outlets) {
    outlets.clear();
    const std::string file = std::string(kBundle) + className + ".json";
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string text = files->isFileExist(file) ? files->getStringFromFile(file) : std::string();
    rapidjson::Document doc;
    if (!text.empty() && text.size() <= kLimit) doc.Parse(text.c_str(), text.size());
    if (text.empty() || text.size() > kLimit || doc.HasParseError() || !doc.IsObject() || !doc.HasMember("view")) {
        GameDebugger::sendLog("ZVSDK", 0, "layout %s missing or unreadable", file.c_str());
        UIView* root = ZVRootView();
        return std::make_shared<UIView>(nullptr, root ? root->bounds() : cocos2d::Rect());
    }
    Builder b{className, actions, outlets};
    std::shared_ptr<UIView> view = b.build(doc["view"]);
    if (!view) {
        GameDebugger::sendLog("ZVSDK", 0, "layout %s has no view", file.c_str());
        view = std::make_shared<UIView>();
    }
    return view;
}

UIView* findOutlet(const std::map<std::string, UIView*>& outlets, const std::string& layout, const std::string& name) {
    auto it = outlets.find(name);
    if (it == outlets.end()) {
        GameDebugger::sendLog("ZVSDK", 0, "layout %s: no outlet %s", layout.c_str(), name.c_str());
        return nullptr;
    }
    return it->second;
}
