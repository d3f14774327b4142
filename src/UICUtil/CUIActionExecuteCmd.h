// A button action that runs a command script: a script file or archive member, or a command written inline as XML.
#pragma once

#include "UICI/IUIAction.h"

#include <cstddef>
#include <string>

namespace UICUtil {

// A text whose first ".xml" is its very end names a script ("a.zip|b.xml" or
// a file path); any other text is one serialised command. Every run makes a
// new executer on the calling thread that ends itself once its script is
// done; runs do not wait for each other, and a script goes on when the
// action (its button) is gone. A script that does not load is traced by the
// command framework and not run.
class CUIActionExecuteCmd : public UICI::IUIAction {
public:
    // A null text is an assertion ("CUIActionExecuteCmd" 27) and runs nothing.
    explicit CUIActionExecuteCmd(const char* command);

    void run(float context) override;

    // Whether `command` names a script file (by the rule above).
    static bool namesScriptFile(const std::string& command);
    // When the screens end, on the window thread: the scripts the actions
    // started that still run are cancelled and their executers deleted.
    static void cancelRunning();
    // The scripts the actions started that still run.
    static std::size_t getRunningCount();

private:
    std::string m_command;
    bool m_valid{false};
};

}  // namespace UICUtil
