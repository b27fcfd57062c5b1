#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ERoleSetD.pb.h"
#include "engine/Dictionary.h"
#include "engine/Ref.h"

namespace fightNS {

class AnimationAct;

// The masks a skill command can be registered under, in table order; indices 10 and 11 hold
// no mask.
extern const int static_keyCheck_Profile_Defines[12];

struct CommandForSkillStruct {
    std::string name;
    int actidx = 0;
    int acceptTime = 0;  // frames of 1/60 s
};

struct st_RoleDataConfig {
    int roleid = 0;
    int roletype = 0;
    int jobtype = 0;
    int weight = 0;
    float movespeed = 0;
    float jumpforce = 0;
    float hpy = 0;
    float bodytype = 0;
    float version = 0;
    int roleheight = 0;
    int rolewidth = 0;
    int attackdis = 0;
    std::string name;
};

// One loaded role (acts, hit properties, skill commands and body parameters) or one loaded
// effect (a single act). Acts and hit properties point into the parsed files, which the group
// keeps alive for its whole life.
class AnimationGroup : public cocos2d::Ref {
public:
    AnimationGroup();
    ~AnimationGroup() override;
    AnimationGroup(const AnimationGroup&) = delete;
    AnimationGroup& operator=(const AnimationGroup&) = delete;

    // Reads the role file and copies its parameters; with buildAll builds every act, hit
    // property and command. Null (with a log line) when the file does not parse; a missing
    // file is an empty role. The group keeps the parse.
    toolData::ERoleSetD* initRoleAnimation(const std::string& path, bool buildAll);
    static toolData::ERoleSetD* praseRoleData(const std::string& path);
    // One step of a stepwise load.
    void initNextRoleAnimation(const toolData::ERoleSetD* role, int i);
    // Reads one action set, marks it common and builds its act; null (with a log line) when
    // the file is missing, empty or does not parse. The group keeps the parse.
    toolData::actionDataSet::ActSetD* initActAnimation(const std::string& path);
    static toolData::actionDataSet::ActSetD* praseActData(const std::string& path);

    void createAnimationDataByData(const toolData::actionDataSet::ActSetD& act);
    void addAnimation(AnimationAct* act);
    void freeAnimationData(AnimationAct* act);
    void createHitPropers(const toolData::actionDataSet::HitRectProperSetD& record);
    void createCommandKeys(const toolData::actionDataSet::CommandSetD& command);

    AnimationAct* getAnimationDataByActId(int id) const;
    AnimationAct* getAnimationDataByName(const std::string& name) const;
    const toolData::actionDataSet::HitRectProperSetD* getHitProperSetD(int hitidx) const;

    std::map<int, CommandForSkillStruct*> m_commands;
    st_RoleDataConfig m_config;
    bool m_commonActsOnly = false;
    toolData::ERoleSetD* m_roleData = nullptr;
    int m_loadStepCount = 0;
    cocos2d::__Dictionary* m_anDataForActId;
    cocos2d::__Dictionary* m_anDataForName;
    std::map<int, const toolData::actionDataSet::HitRectProperSetD*> m_hitPropers;

private:
    // Every parse the acts may point into, the role file's earlier ones included.
    std::vector<std::unique_ptr<google::protobuf::MessageLite>> m_parses;
};

}  // namespace fightNS
