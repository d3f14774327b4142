// Script command: detects the attached hoop and sets the session variable named by "HoopType" to its hoop id.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

class IGetEbyHoopType;

// Starts the generation's one hoop-type detector (owned by the module
// command creator, never deleted here) and waits "TimeoutMs" for the
// generation's class, which reports the result through `onHoopTypeDetected`.
class CCmdEMMGetAndSetHoopType : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMGetAndSetHoopType";

    const char* getClassName() const override { return kClassName; }
    // "HoopType", "TimeoutMs".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onTimeout() override { notifyFailed(); }

    // Sets the variable "HoopType" names to the hoop object's hoop id; false,
    // with an Error line, without a hoop object or a session.
    bool storeHoopType();
    // The detection's end, from the generation's class: a success stores the
    // hoop type and ends the command as successful when that worked.
    void onHoopTypeDetected(bool successful);

    IGetEbyHoopType* getDetector() const { return m_detector; }

private:
    void fetchDetector();

    std::string m_hoopType;
    std::int32_t m_timeoutMs{0};
    IGetEbyHoopType* m_detector{nullptr};
};

}  // namespace EMMCmd
