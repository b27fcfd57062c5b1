#pragma once
// A fresh entity manager for the figures the standings screens build, put back as it was when
// it goes, and the avatar row those figures are drawn from. Screens holding figures are
// released before it goes.
#include <cstring>

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "inc/GameConfigData.h"
#include "support/TableRows.h"

class FigureEntities {
public:
    FigureEntities() : saved_(fightNS::IBattleInterface::entityManager) { fightNS::IBattleInterface::entityManager = &manager_; }
    ~FigureEntities() { fightNS::IBattleInterface::entityManager = saved_; }
    FigureEntities(const FigureEntities&) = delete;
    FigureEntities& operator=(const FigureEntities&) = delete;

    // Freed entities stay listed, inactive, until the next clean: only the active ones count.
    int active() {
        int n = 0;
        for (fightNS::Entity* e : manager_.getEntityList())
            if (e != nullptr && e->m_active != 0) ++n;
        return n;
    }

    // An avatar row of the sample role file every figure here can load.
    static tagAvatarResSet avatar(int id) {
        tagAvatarResSet r = tableRow<tagAvatarResSet>(id);
        std::strncpy(r.model, "hero1", sizeof(r.model) - 1);
        return r;
    }

private:
    fightNS::EntityManager* saved_;
    fightNS::EntityManager manager_;
};
