// The choice among a list parameter's values with each value marked as recommended, alternative or other, pressed while the current choice is neither.
#pragma once

#include "UICUtil/CUIModelVectorParam.h"

#include "UIF/CUIFModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UICUtil {

// The values are read as texts only (a list of texts, or a text split at
// commas with the pieces trimmed and empty ones kept); a list of numbers
// offers nothing. The recommended and the alternative values are read from
// their parameters on each broadcast of them (none before the first). After
// every broadcast of the four parameters the further observing models are
// told first, then this model's observers. Window thread only.
class CUIModelVectorParamRecommendedAlternative : public CUIModelVectorParam {
public:
    class CVectorItemModel;

    // Each id is required: assertion "CUIModelVectorParamRecommendedAlternative"
    // 218 (list), 219 (value), 220 (recommendation), 221 (alternatives).
    CUIModelVectorParamRecommendedAlternative(std::int32_t listId, std::int32_t valueId, std::int32_t recommendationId,
                                              std::int32_t alternativesId, const char* bitmapPrefix = nullptr,
                                              const char* filter = nullptr, const char* helpPrefix = nullptr);
    ~CUIModelVectorParamRecommendedAlternative() override;

    // The current index is an entry, a recommendation or an alternative is
    // known, and the chosen value is neither.
    bool isPressed() override;
    const char* getClassName() const override { return "CUIModelVectorParamRecommendedAlternative"; }

    // A model whose observers are told after every parameter change; held
    // without a reference (remove it before it goes). Null or twice: ignored.
    void addFurtherObserver(UIF::CUIFModel* model);
    void removeFurtherObserver(UIF::CUIFModel* model);

    bool isRecommended(const std::string& value) const;
    bool isAlternative(const std::string& value) const;
    std::int32_t recommendationId() const { return m_recommendationId; }
    std::int32_t alternativesId() const { return m_alternativesId; }

protected:
    UIF::CUIFPresentationModel* makeEntry(const PARI::CParameterRef& parameter) override;
    void onParameterChanged(std::int32_t id) override;

private:
    std::int32_t m_recommendationId;
    std::int32_t m_alternativesId;
    std::vector<std::string> m_recommended;
    std::vector<std::string> m_alternatives;
    std::vector<UIF::CUIFModel*> m_furtherObservers;
};

}  // namespace UICUtil
