// The runner as a command sees it: finished, or send me again.
#pragma once

namespace ASL {

class CZrgCommand;
class IZRGFootCB;

class IZrgCommandExecutor {
public:
    virtual ~IZrgCommandExecutor() = default;
    virtual void onCommandExecuted(CZrgCommand* command) = 0;
    virtual void onCommandFailed(CZrgCommand* command, IZRGFootCB* client) = 0;
    virtual void onCommandTimeout(CZrgCommand* command, IZRGFootCB* client) = 0;
};

}  // namespace ASL
