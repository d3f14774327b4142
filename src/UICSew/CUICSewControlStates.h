// The states of the sewing controller's chart: the user-interface life cycle and, while started, single mode
// (one pattern) and combination mode (a combination of patterns).
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace UICUtil {
class CUIStorageDeviceCatalog;
}

namespace UICSew {

class CUICSewControl;

using CUICSewControl_State = OMOwnedState<CUICSewControl>;

// The top: the hook of events taken in every state.
class CUICSewControl_UIApp : public CUICSewControl_State {
public:
    CUICSewControl_UIApp(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_uninitialized : public CUICSewControl_State {
public:
    CUICSewControl_uninitialized(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_initializing : public CUICSewControl_State {
public:
    CUICSewControl_initializing(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Bus messages are delivered while ready; a de-initialisation leaves.
class CUICSewControl_ready : public CUICSewControl_State {
public:
    CUICSewControl_ready(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_initialized : public CUICSewControl_State {
public:
    CUICSewControl_initialized(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Entered by single or combination mode as `SEW_MODE_IS_COMBINATION` says.
class CUICSewControl_started : public CUICSewControl_State {
public:
    CUICSewControl_started(CUICSewControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_singleMode : public CUICSewControl_State {
public:
    CUICSewControl_singleMode(CUICSewControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_selectPattern : public CUICSewControl_State {
public:
    CUICSewControl_selectPattern(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_selectFamilyPattern : public CUICSewControl_State {
public:
    CUICSewControl_selectFamilyPattern(CUICSewControl& owner, OMState& parent);
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_saveSingle : public CUICSewControl_State {
public:
    CUICSewControl_saveSingle(CUICSewControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_savePattern : public CUICSewControl_State {
public:
    CUICSewControl_savePattern(CUICSewControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// Deleting entries of one catalog: the catalog takes the main catalog's
// callbacks while the state lasts, with nothing chosen at its start; a chosen
// entry is deleted, escape goes back.
class CUICSewControl_deleteFromCatalog : public CUICSewControl_State {
public:
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

protected:
    CUICSewControl_deleteFromCatalog(CUICSewControl& owner, OMState& parent, const char* name);

    virtual UICUtil::CUIStorageDeviceCatalog* catalog() const = 0;
    // The state escape goes back to.
    virtual OMState& escapeTarget() const = 0;
};

// Deleting personal patterns.
class CUICSewControl_deleteSingle final : public CUICSewControl_deleteFromCatalog {
public:
    CUICSewControl_deleteSingle(CUICSewControl& owner, OMState& parent);

private:
    UICUtil::CUIStorageDeviceCatalog* catalog() const override;
    OMState& escapeTarget() const override;
};

class CUICSewControl_combiMode : public CUICSewControl_State {
public:
    CUICSewControl_combiMode(CUICSewControl& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_selectOrRemovePattern : public CUICSewControl_State {
public:
    CUICSewControl_selectOrRemovePattern(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Waits at most 800 ms for the snapshot of the changed combination.
class CUICSewControl_waitCombinationChanged : public CUICSewControl_State {
public:
    CUICSewControl_waitCombinationChanged(CUICSewControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    static constexpr std::uint32_t kTimeoutMs = 800;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

class CUICSewControl_selectUtilityPattern : public CUICSewControl_State {
public:
    CUICSewControl_selectUtilityPattern(CUICSewControl& owner, OMState& parent);
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_combiMode_selectFamilyPattern : public CUICSewControl_State {
public:
    CUICSewControl_combiMode_selectFamilyPattern(CUICSewControl& owner, OMState& parent);
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_saveCombi : public CUICSewControl_State {
public:
    CUICSewControl_saveCombi(CUICSewControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_insertFamilyPattern : public CUICSewControl_State {
public:
    CUICSewControl_insertFamilyPattern(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Deleting stored combinations.
class CUICSewControl_deleteCombi final : public CUICSewControl_deleteFromCatalog {
public:
    CUICSewControl_deleteCombi(CUICSewControl& owner, OMState& parent);

private:
    UICUtil::CUIStorageDeviceCatalog* catalog() const override;
    OMState& escapeTarget() const override;
};

class CUICSewControl_loadOrOverwriteDelete : public CUICSewControl_State {
public:
    CUICSewControl_loadOrOverwriteDelete(CUICSewControl& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_loadNewCombination : public CUICSewControl_State {
public:
    CUICSewControl_loadNewCombination(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_loadSave : public CUICSewControl_State {
public:
    CUICSewControl_loadSave(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_deleteCombination : public CUICSewControl_State {
public:
    CUICSewControl_deleteCombination(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_overwriteCombination : public CUICSewControl_State {
public:
    CUICSewControl_overwriteCombination(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_emptyCombination : public CUICSewControl_State {
public:
    CUICSewControl_emptyCombination(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUICSewControl_uninitializing : public CUICSewControl_State {
public:
    CUICSewControl_uninitializing(CUICSewControl& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Every state of the chart, parent before children.
struct CUICSewControlChart {
    CUICSewControlChart(CUICSewControl& owner, OMState& root);

    CUICSewControl_UIApp UIApp;
    CUICSewControl_uninitialized uninitialized;
    CUICSewControl_initializing initializing;
    CUICSewControl_ready ready;
    CUICSewControl_initialized initialized;
    CUICSewControl_started started;
    CUICSewControl_singleMode singleMode;
    CUICSewControl_selectPattern selectPattern;
    CUICSewControl_selectFamilyPattern selectFamilyPattern;
    CUICSewControl_saveSingle saveSingle;
    CUICSewControl_savePattern savePattern;
    CUICSewControl_deleteSingle deleteSingle;
    CUICSewControl_combiMode combiMode;
    CUICSewControl_selectOrRemovePattern selectOrRemovePattern;
    CUICSewControl_waitCombinationChanged waitCombinationChanged;
    CUICSewControl_selectUtilityPattern selectUtilityPattern;
    CUICSewControl_combiMode_selectFamilyPattern combiMode_selectFamilyPattern;
    CUICSewControl_saveCombi saveCombi;
    CUICSewControl_insertFamilyPattern insertFamilyPattern;
    CUICSewControl_deleteCombi deleteCombi;
    CUICSewControl_loadOrOverwriteDelete loadOrOverwriteDelete;
    CUICSewControl_loadNewCombination loadNewCombination;
    CUICSewControl_loadSave loadSave;
    CUICSewControl_deleteCombination deleteCombination;
    CUICSewControl_overwriteCombination overwriteCombination;
    CUICSewControl_emptyCombination emptyCombination;
    CUICSewControl_uninitializing uninitializing;
};

}  // namespace UICSew
