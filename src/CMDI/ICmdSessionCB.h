// The callback of a session's owner: the script asks to be aborted.
#pragma once

namespace CMDI {

class ICmdSessionCB {
public:
    virtual ~ICmdSessionCB() = default;

    // The executer answers it as a failure of the whole script.
    virtual void abortSession() = 0;
};

}  // namespace CMDI
