// The states of a thread parasite: working (resting or watching, its timer runs only while it watches) and stopped.
#pragma once

#include "oxf/OMState.h"

namespace TWD {

class CThreadParasite;

class CThreadParasite_Stopped : public OMState {
public:
    explicit CThreadParasite_Stopped(OMState& parent);
};

class CThreadParasite_Working : public OMState {
public:
    CThreadParasite_Working(OMState& parent, CThreadParasite_Stopped& stopped);

    // The stop event leaves it (the watching state stops the timer) and enters Stopped.
    bool handle(const OMEvent& event) override;

private:
    CThreadParasite_Stopped& m_stopped;
};

class CThreadParasite_Watching;

// Nobody checks the thread: no timer runs.
class CThreadParasite_Resting : public OMState {
public:
    CThreadParasite_Resting(OMState& parent, CThreadParasite& parasite, CThreadParasite_Watching& watching);
    bool handle(const OMEvent& event) override;

private:
    CThreadParasite& m_parasite;
    CThreadParasite_Watching& m_watching;
};

// The checks run: the periodic timer runs from entry to exit.
class CThreadParasite_Watching : public OMState {
public:
    CThreadParasite_Watching(OMState& parent, CThreadParasite& parasite, CThreadParasite_Resting& resting);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CThreadParasite& m_parasite;
    CThreadParasite_Resting& m_resting;
};

}  // namespace TWD
