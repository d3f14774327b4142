// The sewing history: the patterns sewn last, newest first, each with the stitch settings the user had made for it,
// kept across restarts in "sewhistory.bin".
#pragma once

#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "MSGI/CMsgTimer.h"
#include "PCC/CatalogRefs.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UICSew {

// A pattern's number as its item shows it: a float with two decimals, a
// whole number, or a text cut to `maxLength` bytes; empty for another type.
std::string patternNumberText(const PARI::CVariant& value, std::size_t maxLength);

class CUICSewControl;

// Window thread only. The list is read from the file once, when it is first
// needed after the maximum was set above 0 (the list's count, `findCurrent`,
// `addEntry`), and written anew after every `addEntry` that changes an item.
// A maximum of 0 switches the history off: nothing is read, added or written.
//
// The file is a stream of attributes in the binary encoding: "Version" (1),
// "NrOfHistoryItems", then per item its "EntryValues" and "HistoryValues"
// as parameter-value collections. A file of another version is read as
// empty; a damaged one (short, wrong counts, unknown ids or value types)
// gives the items read before the fault and one Error line, and is written
// whole again at the next change.
//
// The timer base is never started; a tick only stops it.
class CUICSewModelHistory : public UIF::CUIFValueModel,
                            public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                            public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kFileName = "sewhistory.bin";
    static constexpr std::int32_t kFileVersion = 1;
    static constexpr const char* kVersionName = "Version";
    static constexpr const char* kCountName = "NrOfHistoryItems";
    static constexpr const char* kEntryValuesName = "EntryValues";
    static constexpr const char* kHistoryValuesName = "HistoryValues";
    // The assertion of a history or item made without its controller.
    static constexpr std::int32_t kAssertNoController = 1;
    // The family index is stored whenever it has a value, the others only
    // when they were changed for the pattern (temporary layer).
    static constexpr std::int32_t kFamilyIndexId = 203;
    static constexpr std::int32_t kPersistentObjectId = 45;
    static constexpr std::int32_t kNumberId = 43;
    static constexpr std::int32_t kThumbnailId = 44;
    // The stitch settings kept per item, ascending.
    static constexpr std::array<std::int32_t, 20> kHistoryParameterIds{
        12, 13, 14, 23, 34, 37, 128, 167, 183, 203, 213, 214, 215, 216, 302, 303, 304, 334, 395, 408};
    // The catalog properties kept per item, ascending.
    static constexpr std::array<std::int32_t, 5> kEntryValueIds{43, 44, 45, 116, 120};

    class CHistoryItem;

    explicit CUICSewModelHistory(CUICSewControl* controller);
    ~CUICSewModelHistory() override;
    CUICSewModelHistory(const CUICSewModelHistory&) = delete;
    CUICSewModelHistory& operator=(const CUICSewModelHistory&) = delete;

    // The value model the window's list binds: the current index, rows 0 to
    // the item count - 1 (the count reads the file first).
    float value() override { return static_cast<float>(m_currentIndex); }
    float maximum() override;
    float minimum() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Chooses item n: the controller selects its pattern, whose settings are
    // restored once it is loaded (`restoreSettings`).
    void setValue(float value) override;

    // The pattern just selected for sewing.
    void addEntry(const PCC::CCatalogNodeRef& entry);
    // The item of the entry (by `VXK_PERSISTENT_OBJECT_ID`) becomes current, -1 for none.
    void findCurrent(const PCC::CCatalogNodeRef& entry);
    // Once per choice: one change request per stored setting of the current item.
    void restoreSettings();
    static bool isHistoryParameter(std::int32_t id);
    // A parameter with a value replaces the filter of its id, one without a
    // value removes it, null removes all; each item is told whether it agrees.
    void setFilter(const PARI::CParameterRef& filter);
    // Negative counts as 0.
    void setMaximumItems(std::int32_t maximum);
    std::int32_t getMaximumItems() const { return m_maximumItems; }

    void onTimer(const MSGI::CMsgTimer& message) override;

    // What the list holds now, without reading the file.
    std::size_t getItemCount() const { return m_items.size(); }
    // Null beyond the end.
    CHistoryItem* getItem(std::int32_t index) const;
    std::int32_t getCurrentIndex() const { return m_currentIndex; }
    bool isRestoreDone() const { return m_restoreDone; }
    const PARI::CRwParamSet& getFilters() const { return m_filters; }

    // Reads the file when the list is empty and it was not read yet.
    void load();
    // Writes every item in list order, replacing the file.
    void save();

private:
    void readFile();
    void releaseItems();
    void applyFilters();
    // The index of the first item whose object id equals the entry's, -1 for none.
    std::int32_t indexOfEntry(const PARI::CParameterRef& objectId) const;

    CUICSewControl* m_controller;
    std::vector<CHistoryItem*> m_items;
    std::int32_t m_currentIndex{-1};
    std::int32_t m_maximumItems{0};
    bool m_restoreDone{true};
    bool m_fileRead{false};
    PARI::CRwParamSet m_filters;
};

// One pattern of the history: the catalog properties it keeps (43, 44, 45,
// 116, 120, those with a value) and the stitch settings stored with it.
class CUICSewModelHistory::CHistoryItem : public UIF::CUIFDefaultPresentationModel {
public:
    static constexpr std::size_t kMaxText = 99;
    static constexpr std::uint32_t kThumbnailTransparent = 0xFFFFFF;

    // `historyValues` may be null (no settings yet).
    CHistoryItem(CUICSewControl* controller, const PARI::IParameterSet& properties,
                 const PARI::IParameterSet* historyValues);
    ~CHistoryItem() override;
    CHistoryItem(const CHistoryItem&) = delete;
    CHistoryItem& operator=(const CHistoryItem&) = delete;

    // The history parameters as they are now: 203 whenever it has a value,
    // the others when their temporary layer holds one.
    void captureSettings();

    // Entry value 45 as a long, 0 without one.
    std::int32_t getPersistentObjectId() const { return m_objectId; }
    PARI::CRwParamSet& getEntryValues() { return m_entryValues; }
    PARI::CRwParamSet& getHistoryValues() { return m_historyValues; }
    // Whether the entry values agree with `filters`: for every filter whose
    // id the item has, equal values (for the thumbnail: both with a value).
    bool agreesWith(const PARI::IParameterSet& filters) const;
    // What `setFilter` handed to the item last.
    bool isAgreeing() { return CUIFDefaultPresentationModel::isEnabled(); }

    // Entry value 43 as text: "%.2f", "%d", or the text cut to 99 characters.
    UIF::IUIFTextProvider* textProvider() override;
    // The thumbnail bytes of entry value 44 with white transparent, or none.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // True while the machine is not sewing.
    bool isEnabled() override;

private:
    CUICSewControl* m_controller;
    PARI::CRwParamSet m_entryValues;
    PARI::CRwParamSet m_historyValues;
    std::int32_t m_objectId{0};
    UIF::CUIFSimpleTextProvider* m_text{nullptr};
    UIF::CUIFStreamedBitmapProvider* m_bitmap{nullptr};
    bool m_bitmapMade{false};
};

}  // namespace UICSew
