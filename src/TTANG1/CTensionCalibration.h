// The thread-tension calibration: owns its configuration (with the regulation) and the part that switches it on.
#pragma once

#include <memory>

class OMThread;

namespace TTANG1 {

class CConfiguration;
class CRegulation;
class CTensionCalibrationApp;

// Made and used on the owner thread by the thread-tension manager.
class CTensionCalibration {
public:
    explicit CTensionCalibration(OMThread* thread);
    ~CTensionCalibration();
    CTensionCalibration(const CTensionCalibration&) = delete;
    CTensionCalibration& operator=(const CTensionCalibration&) = delete;

    // The configuration (whose regulation starts at once) and the application part.
    void create();
    // Loads "TensionCalibration"; false without a configuration or when it
    // cannot be loaded.
    bool readConfiguration();

    // Null before `create`.
    CRegulation* getRegulation() const;
    CConfiguration* getConfiguration() const { return m_configuration.get(); }
    CTensionCalibrationApp* getApp() const { return m_app.get(); }

private:
    OMThread* m_thread{nullptr};
    std::unique_ptr<CConfiguration> m_configuration;
    std::unique_ptr<CTensionCalibrationApp> m_app;
};

}  // namespace TTANG1
