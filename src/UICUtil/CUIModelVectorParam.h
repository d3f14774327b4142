// A choice among the values a list parameter offers (the available needles, for one), bound to the parameter that holds the current choice.
#pragma once

#include "UICUtil/VectorParamValues.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "UIF/CUIFValueModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UICUtil {

// The entries are built from the list parameter at construction and again
// on each of its broadcasts; each holds a parameter of the value id with the
// offered value as DEFAULT. The value is the index of the entry that equals
// the value parameter's effective value (-1 when none does); choosing an
// entry asks the value parameter's owner for it, and the choice shows once
// the owner's broadcast arrives. Every broadcast of either id notifies the
// observers. Made on the window thread, where it listens.
class CUIModelVectorParam : public UIF::CUIFValueModel,
                            public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                            public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    class CVectorItemModel;

    // Both ids are required (-1: assertion "CUIModelVectorParam" 169 for the
    // list, 170 for the value); the texts may be null. With a filter only
    // the values that occur in it between commas are offered.
    CUIModelVectorParam(std::int32_t listId, std::int32_t valueId, const char* bitmapPrefix = nullptr,
                        const char* filter = nullptr, const char* helpPrefix = nullptr);
    ~CUIModelVectorParam() override;
    CUIModelVectorParam(const CUIModelVectorParam&) = delete;
    CUIModelVectorParam& operator=(const CUIModelVectorParam&) = delete;

    // Entries - 1 (-1 without entries).
    float maximum() override;
    float minimum() override { return 0.0f; }
    float value() override;
    // Sends the chosen entry's parameter when `index` is an entry, then
    // notifies in every case.
    void setValue(float index) override;
    // The entry at `index` (not retained for the caller), none beyond the last.
    UIF::CUIFPresentationModel* itemModel(float index) override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIModelVectorParam"; }

    std::size_t entryCount() const { return m_entries.size(); }
    // The parameter an entry offers (the value id, the value as DEFAULT).
    const PARI::CParameterRef& entryParameter(std::size_t index) const { return m_entries[index].parameter; }
    std::int32_t listId() const { return m_listId; }
    std::int32_t valueId() const { return m_valueId; }
    const std::string& bitmapPrefix() const { return m_bitmapPrefix; }
    const std::string& helpPrefix() const { return m_helpPrefix; }

protected:
    // For a derived choice: no checks, no listening, no entries yet; it
    // calls `rebuild` itself once it is complete.
    CUIModelVectorParam(std::int32_t listId, std::int32_t valueId, const char* bitmapPrefix, const char* filter,
                        const char* helpPrefix, const SOfferedValueRules& rules);

    // Releases the entries and makes them again from the list parameter.
    void rebuild();
    // A new entry model over `parameter` (count 0; the choice retains it).
    virtual UIF::CUIFPresentationModel* makeEntry(const PARI::CParameterRef& parameter);
    // Told after the entries follow a broadcast of `id`; notifies.
    virtual void onParameterChanged(std::int32_t id);
    // The entry index `index` stands for, or -1.
    std::int32_t entryIndex(float index) const;

private:
    struct SEntry {
        UIF::CUIFPresentationModel* model;
        PARI::CParameterRef parameter;
    };

    void listen(std::int32_t id);
    void releaseEntries();

    std::int32_t m_listId;
    std::int32_t m_valueId;
    std::string m_bitmapPrefix;
    std::string m_filter;
    std::string m_helpPrefix;
    SOfferedValueRules m_rules;
    std::vector<SEntry> m_entries;
};

}  // namespace UICUtil
