// The script command that finds an entry of a storage device by one of its properties and sends it to the sewing controller as the combination to load.
#pragma once

#include "SWCI/CMsgSWCLoadNewCombination.h"

#include "PARI/CCmdPARBase.h"

namespace SWCI {

// "DeviceName", "ParamName" (the key name of a catalog property such as
// "VXK_CATALOG_NODE_NAME"), "ParamValue" (the value to match). Runs
// synchronously on its session's thread: opens the device's catalog, finds
// the first entry depth first whose property equals the value (a name
// without an ending that no entry has finds the entry of that name with the
// ending ".usd", as the file browser shows it), opens a reader on it and sends it in a `CMsgSWCLoadNewCombination`. It succeeds
// once the message is sent, before the combination is loaded. Each failing
// step is an Error line on "SWCI" and a failure; nothing is sent then.
class CCmdSWCLoadNewCombination : public PARI::CCmdPARBase,
                                  public CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender {
public:
    static constexpr const char* kClassName = "CCmdSWCLoadNewCombination";

    CCmdSWCLoadNewCombination();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Resolves "ParamName": a name that is not a key gives the id -1 and the
    // Error line "Invalid ParamName: <name>".
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void doExecute() override;

    const std::string& getDeviceName() const { return m_deviceName; }

private:
    void fail(const std::string& text);

    std::string m_deviceName;
};

}  // namespace SWCI
