// The main drive's position windows on the shaft encoder ("UMS_WindowEncoderManager"): the windows by name and the encoder size.
#pragma once

#include "UMS/CManager2Encoder.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace UMS {

class CWindowData;

// On the main drive's thread. "EncoderSize", "ReactionTimeUs" and "Windows"
// (by name: "UMS_Window2Encoder" or "UMS_Trigger2Encoder"). A window of an
// unknown class, or a name asked for that no window has, is the Error line
// "Unknown Window: <name>".
class CWindowEncoderManager : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "UMS_WindowEncoderManager";
    using WindowMap = std::map<std::string, std::unique_ptr<CManager2Encoder>>;

    CWindowEncoderManager();
    ~CWindowEncoderManager() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    SERI::IComplexType* create(const char* className) override;

    // Loads the configuration; an Error line when it cannot be read, a
    // size of 0 or windows of unknown classes (they are left out). Then
    // every window is bound under its name and the window queries of other
    // components (`UMSI::IWindowData`) are installed.
    bool readConfiguration();
    // After the configuration was streamed in: drops what it cannot use and
    // binds the windows.
    void takeConfiguration();

    // Null, with the "Unknown Window" line, when no window has the name.
    CManager2Encoder* findWindow(const std::string& name);
    std::uint32_t getEncoderSize() const { return m_encoderSize; }
    std::uint32_t getReactionTimeUs() const { return m_reactionTimeUs; }
    std::int32_t getCommandedSpeed() const { return m_commandedSpeed; }
    void setCommandedSpeed(std::int32_t rpm) { m_commandedSpeed = rpm; }
    const WindowMap& getWindows() const { return m_windows; }

private:
    std::uint32_t m_encoderSize{10};
    std::uint32_t m_reactionTimeUs{2300};
    std::int32_t m_commandedSpeed{0};
    WindowMap m_windows;
    std::unique_ptr<CWindowData> m_windowData;
};

}  // namespace UMS
