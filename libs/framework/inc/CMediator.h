#pragma once
#include <memory>

class CControler;
class CModle;

// The part of a screen that owns its view. registerTarget binds the screen to the node that
// holds its view: the subclass's controller and model are made and linked, then the
// mediator's, the controller's and the model's inited() run in that order, so the view exists
// before the controller binds to it and both before the model asks the server. dispose()
// deletes the model, the controller and the mediator itself, in that order. Main thread only.
//
// Ownership, for every screen (mediator, controller, model): a view, node, scene or record the
// screen did not create and keeps past the call that handed it over is either held by a
// reference of the screen's own (HeldRef, which keeps it alive) or dropped when the screen hears
// of its end (its owner's release, a scene switch). So screens may be released in any order,
// including a screen whose node another live screen's view hangs on, and a scene switch leaves
// no pointer to the old scene's nodes. Records from the managers and tables are copied, or
// looked up by id each time they are used, never kept as pointers across frames.
class CMediator {
public:
    CMediator() = default;
    CMediator(const CMediator&) = delete;
    CMediator& operator=(const CMediator&) = delete;
    // Deletes the controller (and with it the model).
    virtual ~CMediator();

    // The current target again does nothing; another target replaces the controller and model.
    virtual void registerTarget(void* target);
    // Builds the view; nothing in the base.
    virtual void inited() {}
    // `this` is invalid afterwards.
    virtual void dispose();
    // Whether the screen is shown now.
    virtual bool isVisiable() = 0;
    // Makes the controller and stores it in m_controller; the base makes a plain CControler.
    virtual void initContorler();

    // Expires when this screen is destroyed: code of the screen that posts a message whose
    // listeners may release the screen checks it before touching the screen again.
    std::weak_ptr<const void> lifetime() const { return m_life; }

    // The node the screen is registered on; null once that node has gone.
    void* getTarget() const;
    CControler* getControler() const { return m_controller; }
    // The controller's model, or null.
    CModle* getModle() const;

protected:
    // The model, then the controller.
    void deleteTriad();

    CControler* m_controller = nullptr;

private:
    void* m_target = nullptr;
    std::weak_ptr<const void> m_targetLife;  // the target's; it is another owner's node
    std::shared_ptr<const void> m_life = std::make_shared<char>(0);
};
