// Publishes whether the fitted presser foot, stitch plate and needle suit the embroidery layer modes of one tool item.
#pragma once

#include "CCV/CConditionServer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CCV {

// Nothing is published while the layer mode is missing or not one of the
// item's; otherwise the item is fulfilled when every recommended tool is
// fitted (or one of its alternatives), and else needs the user's confirmation.
class CEmbroideryToolsServer : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                               public CConditionServer,
                               public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CEmbroideryToolsServer(std::int32_t itemId, std::vector<std::int32_t> layerModes);
    ~CEmbroideryToolsServer() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // The tool of `nameId` (presser foot, stitch plate or needle) is the
    // recommended one or one of the alternatives; another id asserts.
    static bool isToolMatching(std::int32_t nameId);
    // The pieces of a comma-separated list, each without surrounding blanks;
    // an empty last piece is dropped.
    static std::vector<std::string> splitAlternatives(const std::string& text);

private:
    void evaluate();

    const std::int32_t m_itemId;
    const std::vector<std::int32_t> m_layerModes;
};

}  // namespace CCV
