#pragma once
#include <string>
#include <utility>

#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Raid, boss and tower-challenge screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class WorldBossUIMediator : public PlainLayerMediator {};
class CallBossUIMediator : public PlainLayerMediator {};
class BossTips1Mediator : public PlainLayerMediator {};
// The boss notice keeps what it announces (kind 1 a world boss, 2 a summoned one) and
// whether its countdown runs.
class BossTips2Mediator : public PlainLayerMediator {
public:
    void setBossType(int kind, std::string name, unsigned int bossId) {
        m_kind = kind;
        m_name = std::move(name);
        m_bossId = bossId;
    }
    void setVisible(bool visible) {
        if (m_view) m_view->setVisible(visible);
    }
    void startTimePlay() { m_counting = true; }
    int kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    unsigned int bossId() const { return m_bossId; }
    bool isCounting() const { return m_counting; }

private:
    int m_kind = 0;
    std::string m_name;
    unsigned int m_bossId = 0;
    bool m_counting = false;
};

}  // namespace fightNS
