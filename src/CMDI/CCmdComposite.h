// A sequence of commands: runs them in script order and fails at the first that fails.
#pragma once

#include "CMDI/CCmdParent.h"

#include <memory>
#include <vector>

namespace CMDI {

// "Commands": the children, each an "Element" holding one command.
class CCmdComposite : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdComposite";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onChildFailed() override { notifyFailed(); }
    void onChildSucceeded() override;

    // Appends a child (owned); for scripts built in code.
    void addCommand(ICmd* command);
    // Deletes every child (the composite must not be running).
    void clearCommands();
    // Reads a script's top object: this composite, or, where the document's
    // top holds a single command of another class instead, that command as
    // the only child. Answers whether the input is still good.
    bool readScript(SERI::IInputStreamer& input);
    const std::vector<std::unique_ptr<ICmd>>& getCommands() const { return m_commands; }

protected:
    void onCancel() override;
    void onAttached() override;

private:
    std::vector<std::unique_ptr<ICmd>> m_commands;
    ICmd* m_current{nullptr};
};

}  // namespace CMDI
