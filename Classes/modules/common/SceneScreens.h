#pragma once

class CMediator;
class MediatorManager;

namespace fightNS {

// Popups that live in both the main city and the battle (the dialog 42/10, the reward popup
// 75/45, the recharge prompt 94/22, help 134/39, purchase 146/37, potions 152/38) come from
// the main-city factory while the hub's town flag is set (login and main-city scenes) and
// from the battle factory otherwise, and go back to the same one.
MediatorManager* sceneFactory();
CMediator* getSceneMediator(unsigned int townId, unsigned int battleId, bool create);
void releaseSceneMediator(unsigned int townId, unsigned int battleId);

}  // namespace fightNS
