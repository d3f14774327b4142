// Script command: saves a parameter's current state on the session's list, or asks its owner to restore the oldest saved one.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "CMDI/ICmdContext.h"

#include <vector>

namespace PARI {

class CCmdPARPushPopParameter : public CCmdPARBase {
public:
    // The session's saved parameters (entries may be empty) and the sender
    // of the restoring requests; one per session, made on first use.
    class CContext : public CMDI::ICmdContext {
    public:
        std::vector<CParameterRef>& getSaved() { return m_saved; }
        CMsgPARChangeParameter::CMsgPARChangeParameterSender& getSender() { return m_sender; }

    private:
        std::vector<CParameterRef> m_saved;
        CMsgPARChangeParameter::CMsgPARChangeParameterSender m_sender;
    };

    static constexpr const char* kClassName = "CCmdPARPushPopParameter";

    CCmdPARPushPopParameter();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Push: appends the current parameter (an empty entry when there is none).
    // Pop: requests the first saved entry of the id (oldest first) and
    // removes it; fails when there is none.
    void doExecute() override;

private:
    CContext& getContext();

    bool m_push{true};
};

}  // namespace PARI
