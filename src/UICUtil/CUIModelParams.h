// The list of every parameter of the key table for the system-mode window's diagnostics: one row per key, choosing a row edits that parameter in a box.
#pragma once

#include "UICUtil/CParamRowListeners.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICUtil {

// Rows are the key table's rows, alphabetical by name. No row is ever the
// current one. Window thread only.
class CUIModelParams : public UIF::CUIFValueModel,
                       public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                       public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
public:
    // The box the rows are edited in.
    static constexpr std::int32_t kEditBoxType = 5;

    CUIModelParams();
    ~CUIModelParams() override;
    CUIModelParams(const CUIModelParams&) = delete;
    CUIModelParams& operator=(const CUIModelParams&) = delete;

    // The last row of the key table.
    float maximum() override;
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }
    float value() override { return -1.0f; }
    // A new `CParamItemModel` (count 0, the caller owns it) for the row's
    // parameter; none outside the table or for a row without an id.
    UIF::CUIFPresentationModel* itemModel(float row) override;
    // Opens the edit box over a copy of the row's parameter (a new one
    // without value when the store has none); when it is confirmed, asks
    // the owner for the edited value and for the settings to be saved.
    void setValue(float row) override;

    const char* getClassName() const override { return "CUIModelParams"; }

    // The parameter id of a row, -1 when there is none.
    static std::int32_t rowId(float row);
    // The rows' listeners, shared with the rows it made.
    CParamRowListeners* rowListeners() const { return m_listeners; }

private:
    CParamRowListeners* m_listeners;
};

}  // namespace UICUtil
