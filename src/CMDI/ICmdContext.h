// The base of the context objects that the commands of one session share.
#pragma once

namespace CMDI {

class ICmdContext {
public:
    virtual ~ICmdContext() = default;

    // Called by the executer when its script has failed or succeeded.
    virtual void onSessionFailed() {}
    virtual void onSessionSuccessful() {}
};

}  // namespace CMDI
