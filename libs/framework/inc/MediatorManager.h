#pragma once
#include <cstddef>
#include <map>

class CMediator;

// The screen registry of one scene: at most one screen per number, made on demand by the
// subclass's createMediator (a switch from number to mediator class; null for an unknown
// number) and owned here until it is released. Main thread only.
class MediatorManager {
public:
    MediatorManager() = default;
    MediatorManager(const MediatorManager&) = delete;
    MediatorManager& operator=(const MediatorManager&) = delete;
    // Held screens are not disposed here: owners call releaseAll() first.
    virtual ~MediatorManager() = default;

    virtual CMediator* createMediator(unsigned int id) = 0;

    // The screen held under `id`; when none is held and `create` is set, a new one from
    // createMediator, held from now on and not yet bound (the caller calls registerTarget).
    CMediator* getMediator(unsigned int id, bool create);
    // Disposes the screen held under `id`, if any.
    void releaseMediator(unsigned int id);
    // Disposes every held screen, in ascending number order, those that outlive the others
    // (outlivesOthers) after the rest.
    void releaseAll();
    // False when nothing is held under `id`.
    bool isMediatorShow(unsigned int id);
    size_t count() const { return mediators_.size(); }

protected:
    // A screen others hang their views on: it goes after them in releaseAll().
    virtual bool outlivesOthers(unsigned int) const { return false; }

private:
    std::map<unsigned int, CMediator*> mediators_;
};
