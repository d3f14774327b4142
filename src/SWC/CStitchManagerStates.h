// The states of the sewing controller's stitch manager.
#pragma once

#include "oxf/OMOwnedState.h"

namespace SWC {

// Declares the five states of the stitch manager: working encloses sewing and editing, and editing
// encloses selected and deselected. Each handles its own events and refers to its transition
// targets by pointer. The CStitchManager constructor creates the states and sets those pointers
// afterwards, because siblings refer to each other.
class CStitchManager;

// Takes the tie-up release and the post-processing (back by history) and the
// confirmation of a start (back to sewing).
class CStitchManager_working : public OMOwnedState<CStitchManager> {
public:
    CStitchManager_working(CStitchManager& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
    void setSewing(OMState& sewing) { m_sewing = &sewing; }

private:
    // Not owned; null until setSewing is called, and handle uses it unchecked.
    OMState* m_sewing{nullptr};
};

// Default substate of working; takes start requests in place and leaves for selected when editing
// begins.
class CStitchManager_sewing : public OMOwnedState<CStitchManager> {
public:
    CStitchManager_sewing(CStitchManager& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
    void setSelected(OMState& selected) { m_selected = &selected; }

private:
    OMState* m_selected{nullptr};
};

// Keeps the manager's editing flag through enter and exit and takes the request to quit.
class CStitchManager_editing : public OMOwnedState<CStitchManager> {
public:
    CStitchManager_editing(CStitchManager& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
    void setSewing(OMState& sewing) { m_sewing = &sewing; }

private:
    OMState* m_sewing{nullptr};
};

// Editing with a valid selection.
class CStitchManager_selected : public OMOwnedState<CStitchManager> {
public:
    CStitchManager_selected(CStitchManager& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
    void setTargets(OMState& sewing, OMState& deselected)
    {
        m_sewing = &sewing;
        m_deselected = &deselected;
    }

private:
    OMState* m_sewing{nullptr};
    OMState* m_deselected{nullptr};
};

// Editing with an invalid selection; a start from here has to select a pattern first.
class CStitchManager_deselected : public OMOwnedState<CStitchManager> {
public:
    CStitchManager_deselected(CStitchManager& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
    void setTargets(OMState& sewing, OMState& selected)
    {
        m_sewing = &sewing;
        m_selected = &selected;
    }

private:
    OMState* m_sewing{nullptr};
    OMState* m_selected{nullptr};
};

}  // namespace SWC
