// The subsystem runners in life-cycle order, with a current position.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace SYMI {
class ISubSystemMGR;
}

namespace SYM {

class CSubSystemRunner;

// Built in registration order; reordered only while relations are resolved,
// so that every subsystem comes after the subsystems it uses. Touched only
// by the system manager's thread. Owns its runners, and through them their
// managers; once the runners are released the managers belong to nobody (they
// stay in their instance slots) and the list only remembers them.
class CSubSystemList {
public:
    CSubSystemList();
    ~CSubSystemList();

    CSubSystemList(const CSubSystemList&) = delete;
    CSubSystemList& operator=(const CSubSystemList&) = delete;

    void append(std::unique_ptr<CSubSystemRunner> runner);
    bool isEmpty() const { return m_runners.empty(); }

    void setFirst();
    void setLast();
    // True when a runner follows; it becomes current.
    bool advance();
    // False when the current runner is the first; otherwise the previous
    // runner becomes current.
    bool stepBack();
    // Null when the list is empty or the position ran past the end.
    CSubSystemRunner* getCurrent() const;

    // The first runner, from the start, whose relations are not resolved
    // becomes current; false when there is none.
    bool findFirstUnresolved();
    void markCurrentResolved();

    // The current runner asked for `usedManager`: when the used subsystem
    // comes later, it moves directly in front of the current one.
    void resolveRelation(SYMI::ISubSystemMGR* usedManager);

    void sendSystemInitialized();
    void sendSystemCalibrated();
    void sendNextStepToAll();
    void sendFatalErrorToAll();

    // Deletes the runners (every one has ended) but not their managers: the
    // subsystems outlive the system manager's behaviour. The list is empty
    // afterwards; `getManagers` still answers the managers in list order.
    void releaseRunners();

    // The managers in list order (also after `releaseRunners`).
    std::vector<SYMI::ISubSystemMGR*> getManagers() const;

private:
    using Runners = std::list<std::unique_ptr<CSubSystemRunner>>;

    Runners::iterator findRunner(const SYMI::ISubSystemMGR* manager);
    // True when `runner` lies behind the current runner.
    bool isBehindCurrent(Runners::const_iterator runner) const;

    Runners m_runners;
    Runners::iterator m_current;
    // The managers of released runners (not owned).
    std::vector<SYMI::ISubSystemMGR*> m_releasedManagers;
};

}  // namespace SYM
