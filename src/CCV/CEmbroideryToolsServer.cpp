/*
 * Compares the fitted presser foot, stitch plate and needle with their recommendation and
 * alternatives parameters and publishes the verdict as the state of one condition item. A
 * parameter message serves only as a trigger: evaluate() ignores its content and reads the current
 * values again. The layer mode decides first whether there is a verdict at all; then foot, plate
 * and needle are checked in that order until one does not match.
 */
#include "CCV/CEmbroideryToolsServer.h"

#include "CCV/ParameterValues.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <array>

namespace CCV {

namespace {

constexpr std::int32_t kPresserFootNameEmbroideryToolsServer = 350;
constexpr std::int32_t kPresserFootRecommendation = 217;
constexpr std::int32_t kPresserFootAlternatives = 218;
constexpr std::int32_t kStitchPlateNameEmbroideryToolsServer = 525;
constexpr std::int32_t kStitchPlateRecommendation = 223;
constexpr std::int32_t kStitchPlateAlternatives = 224;
constexpr std::int32_t kNeedleNameEmbroideryToolsServer = 534;
constexpr std::int32_t kNeedleRecommendation = 220;
constexpr std::int32_t kNeedleAlternatives = 221;
constexpr std::int32_t kLayerModeEmbroideryToolsServer = 567;

// Constructor and destructor both walk this list, so listening is ended for exactly the ids it was
// started for. A parameter that evaluate() comes to depend on belongs here too, or its changes
// trigger nothing.
constexpr std::array<std::int32_t, 10> kWatchedEmbroideryToolsServer{
    kPresserFootNameEmbroideryToolsServer, kPresserFootRecommendation, kPresserFootAlternatives,
    kStitchPlateNameEmbroideryToolsServer, kStitchPlateRecommendation, kStitchPlateAlternatives,
    kNeedleNameEmbroideryToolsServer,      kNeedleRecommendation,      kNeedleAlternatives,
    kLayerModeEmbroideryToolsServer};

struct STool {
    std::int32_t name;
    std::int32_t recommendation;
    std::int32_t alternatives;
};

constexpr std::array<STool, 3> kTools{
    STool{kPresserFootNameEmbroideryToolsServer, kPresserFootRecommendation, kPresserFootAlternatives},
    STool{kStitchPlateNameEmbroideryToolsServer, kStitchPlateRecommendation, kStitchPlateAlternatives},
    STool{kNeedleNameEmbroideryToolsServer, kNeedleRecommendation, kNeedleAlternatives}};

std::string trimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    // Text made up of blanks alone becomes an empty string; tabs and other white space are kept.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

CEmbroideryToolsServer::CEmbroideryToolsServer(std::int32_t itemId, std::vector<std::int32_t> layerModes)
    : m_itemId(itemId), m_layerModes(std::move(layerModes))
{
    for (const std::int32_t id : kWatchedEmbroideryToolsServer) {
        setListening(id, true);
    }
}

CEmbroideryToolsServer::~CEmbroideryToolsServer()
{
    for (const std::int32_t id : kWatchedEmbroideryToolsServer) {
        setListening(id, false);
    }
}

void CEmbroideryToolsServer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    evaluate();
}

void CEmbroideryToolsServer::evaluate()
{
    std::int32_t mode = 0;
    if (!readLongParameter(kLayerModeEmbroideryToolsServer, mode) ||
        std::find(m_layerModes.begin(), m_layerModes.end(), mode) == m_layerModes.end()) {
        // Leaving without a message lets the last published state of the item stand.
        return;
    }
    bool fitted = false;
    // The foot recommendation is mandatory: without it the item is unfulfilled whatever plate and
    // needle are fitted. A missing plate or needle recommendation merely skips that check.
    if (hasEffectiveValue(kPresserFootRecommendation)) {
        fitted = isToolMatching(kPresserFootNameEmbroideryToolsServer);
        if (fitted && hasEffectiveValue(kStitchPlateRecommendation)) {
            fitted = isToolMatching(kStitchPlateNameEmbroideryToolsServer);
        }
        if (fitted && hasEffectiveValue(kNeedleRecommendation)) {
            fitted = isToolMatching(kNeedleNameEmbroideryToolsServer);
        }
    }
    sendMsgCCVConditionItemStateChanged(m_itemId, fitted, !fitted);
}

bool CEmbroideryToolsServer::isToolMatching(std::int32_t nameId)
{
    const auto tool =
        std::find_if(kTools.begin(), kTools.end(), [nameId](const STool& entry) { return entry.name == nameId; });
    if (!VXK_CHECK(tool != kTools.end(), "CEmbroideryToolsServer", 89)) {
        return false;
    }
    std::string name;
    std::string recommendation;
    if (!readStringParameter(tool->name, name) || !readStringParameter(tool->recommendation, recommendation)) {
        return false;
    }
    // An exact match needs no alternatives, so a missing alternatives parameter matters only when
    // the names differ.
    if (name == recommendation) {
        return true;
    }
    std::string alternatives;
    if (!readStringParameter(tool->alternatives, alternatives)) {
        return false;
    }
    const std::vector<std::string> pieces = splitAlternatives(alternatives);
    // The pieces are trimmed but the fitted name is not, and the comparison is exact, including
    // case.
    return std::find(pieces.begin(), pieces.end(), name) != pieces.end();
}

std::vector<std::string> CEmbroideryToolsServer::splitAlternatives(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // For "A, B,,C," the pieces are "A", "B", "" and "C": an empty piece in the middle stays,
    // while the one after the final comma is dropped. A list ending in ", " does yield a last
    // empty piece, because the blank is trimmed only after the length test.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            if (start < text.size()) {
                pieces.push_back(trimBlanks(text.substr(start)));
            }
            break;
        }
        pieces.push_back(trimBlanks(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return pieces;
}

}  // namespace CCV
