// The sewing modes: strategies that tell the sewing controller which preparation, start conditions and main-drive registration belong to regular, stitch-regulator, free-hand and service balance adjustment sewing.
#pragma once

#include <cstdint>

namespace SWC {

class CStitchManager;
class ISewingController;

// Neither the controller nor the stitch manager is owned. Every operation
// first checks the controller (an assertion with the class's source file,
// then it goes on); a failed preparation or a refused leave raises the
// unsupported-function exception and does not stop the mode changer.
class CSwcMode {
public:
    CSwcMode(ISewingController* controller, CStitchManager* stitchManager);
    virtual ~CSwcMode() = default;
    CSwcMode(const CSwcMode&) = delete;
    CSwcMode& operator=(const CSwcMode&) = delete;

    virtual bool doDisableStart();
    virtual bool doEnableStart();
    virtual bool doRegisterMainDrive();
    virtual bool doRevokeConditions();
    virtual bool doSetConditions();
    virtual bool doStartMode();
    virtual bool doStopMode(std::int32_t runMode);
    virtual bool doUnregisterMainDrive();

    virtual const char* getModeName() const { return "CSwcModeRegularSewing"; }

protected:
    // False, after the assertion with `source`, without a controller.
    bool checkController(const char* source) const;
    // Raises the unsupported-function exception with `text` (severity 1).
    static void raiseUnsupported(const char* text);

    ISewingController* m_controller;
    CStitchManager* m_stitchManager;
};

class CSwcModeRegularSewing : public CSwcMode {
public:
    using CSwcMode::CSwcMode;
};

class CSwcModeServiceBalanceAdjustmentSewing : public CSwcMode {
public:
    using CSwcMode::CSwcMode;
    bool doSetConditions() override;
    const char* getModeName() const override { return "CSwcModeServiceBalanceAdjustmentSewing"; }
};

class CSwcModeZrgSewing : public CSwcMode {
public:
    using CSwcMode::CSwcMode;
    bool doRegisterMainDrive() override;
    bool doSetConditions() override;
    bool doStartMode() override;
    // The controller's stitch-regulator stop first, then as every mode.
    bool doStopMode(std::int32_t runMode) override;
    const char* getModeName() const override { return "CSwcModeZrgSewing"; }
};

class CSwcModeZrgFreeHandSewing : public CSwcMode {
public:
    using CSwcMode::CSwcMode;
    bool doRegisterMainDrive() override;
    bool doSetConditions() override;
    bool doStartMode() override;
    // The controller's stitch-regulator stop first, then as every mode.
    bool doStopMode(std::int32_t runMode) override;
    const char* getModeName() const override { return "CSwcModeZrgFreeHandSewing"; }
};

}  // namespace SWC
