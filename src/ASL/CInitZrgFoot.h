// Brings the stitch-regulator foot into service: versions, update decision, application start, sensor resolutions.
#pragma once

#include "ASL/CInitZrgFootStates.h"
#include "ASL/CZrgJob.h"

class OMThread;

namespace ASL {

class CAslConfigurations;
class CGetMode;
class CGetResolutionX;
class CGetResolutionY;
class CGetVersion;
class CStartApplication;
class CZrgVersions;
class IUpdateDecision;

// Requests go 'E', 'B', 'H', then (unless an update is necessary) the mode;
// a foot in its bootloader gets 'E' and the application start, and the mode
// is asked again; then both resolutions. The client hears exactly one of
// `applicationStarted`, `downloadIsNecessary` and `commandFailed`. Only a
// time-out of the first request or of a resolution clears the version store.
class CInitZrgFoot final : public CZrgJob {
public:
    CInitZrgFoot(OMThread* thread, CZRGReader& reader, CZRGWriter& writer);
    ~CInitZrgFoot() override;

    // Set once by the owner before the behaviour starts (not owned).
    void setConfiguration(const CAslConfigurations* configuration) { m_configuration = configuration; }
    void setVersions(CZrgVersions* versions) { m_versions = versions; }
    // Null: no update is ever necessary.
    void setUpdateDecision(IUpdateDecision* decision) { m_updateDecision = decision; }
    void setCommands(CGetMode* getMode, CStartApplication* startApplication, CGetVersion* getVersion,
                     CGetResolutionX* resolutionX, CGetResolutionY* resolutionY);

    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;

    void modeIs(char mode) override;
    void resolutionIs(float resolution) override;

    bool getResolutionFailed() const { return m_resolutionFailed; }

private:
    friend class CInitZrgFoot_working;
    friend class CInitZrgFoot_initZrgFootIdle;
    friend class CInitZrgFoot_sendingCommandFailed;
    friend class CInitZrgFoot_initRunning;
    friend class CInitZrgFoot_gettingBootloaderVersion;
    friend class CInitZrgFoot_gettingHardwareVersion;
    friend class CInitZrgFoot_gettingMode;
    friend class CInitZrgFoot_startingApplication;
    friend class CInitZrgFoot_gettingResolution;

    void requestVersion(char kind);
    void requestMode();
    void requestStartApplication();
    void requestResolutionX();
    void requestResolutionY();
    bool isUpdateNecessary() const;
    void clearVersions();
    void reportApplicationStarted();
    void reportDownloadIsNecessary();
    void reportFailure();

    const CAslConfigurations* m_configuration{nullptr};
    CZrgVersions* m_versions{nullptr};
    IUpdateDecision* m_updateDecision{nullptr};
    CGetMode* m_getMode{nullptr};
    CStartApplication* m_startApplication{nullptr};
    CGetVersion* m_getVersion{nullptr};
    CGetResolutionX* m_resolutionX{nullptr};
    CGetResolutionY* m_resolutionY{nullptr};
    bool m_resolutionFailed{false};
    // Cleared with `m_resolutionFailed`; nothing reads it.
    bool m_secondFlag{false};

    CInitZrgFoot_working m_working;
    CInitZrgFoot_initZrgFootIdle m_initZrgFootIdle;
    OMState m_idle;
    CInitZrgFoot_sendingCommandFailed m_sendingCommandFailed;
    CInitZrgFoot_initRunning m_initRunning;
    CInitZrgFoot_gettingBootloaderVersion m_gettingBootloaderVersion;
    CInitZrgFoot_gettingHardwareVersion m_gettingHardwareVersion;
    CInitZrgFoot_gettingMode m_gettingMode;
    CInitZrgFoot_startingApplication m_startingApplication;
    CInitZrgFoot_gettingResolution m_gettingResolutionX;
    CInitZrgFoot_gettingResolution m_gettingResolutionY;
    CTerminationPreparedState m_terminationPrepared;
};

}  // namespace ASL
