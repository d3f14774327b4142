// An object of the user interface that takes part in the life cycle: by default it passes every call on to the sub-things registered in its container.
#pragma once

namespace UICI {

class CUIConfirmationToken;
class CUIThingContainer;

// `isReady` (create step: builds the sub-things), `activate` (resolve
// relations), `prepare` (read configuration), `initialize` and
// `deinitialize` (with a counted token), `terminate`. The defaults make the
// container on first use and forward to it.
class IUIThing {
public:
    IUIThing() = default;
    IUIThing(const IUIThing&) = delete;
    IUIThing& operator=(const IUIThing&) = delete;
    // Terminates and deletes the container when there is one.
    virtual ~IUIThing();

    virtual bool isReady();
    // The callee owns one reference to `token` for the call.
    virtual void deinitialize(CUIConfirmationToken* token);
    virtual void initialize(CUIConfirmationToken* token);
    virtual bool prepare();
    virtual bool activate();
    virtual void terminate();

    // The container of sub-things, made on first use.
    CUIThingContainer& container();

private:
    CUIThingContainer* m_container{nullptr};
};

}  // namespace UICI
