// The operating items of the simulator panel: output items show a network value, input items let the panel set one.
#pragma once

#include "PFE/CInputExpression.h"
#include "PFE/COutputExpression.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PFEI/CMsgPFEItemValueChanged.h"

#include <cstdint>
#include <string>

namespace PFE {

// "ItemId" (String): the key under which the panel knows the item.
class CItem : public PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedSender {
public:
    virtual ~CItem() = default;
    void loadItemId(CExpression& expression);
    // 0 two-state, 1 continuous, 2 rotary control.
    virtual std::uint32_t getItemType() const = 0;

    std::string ItemId;
};

// Follows `CMsgPFEChangeItemValue` of its id once announced. With the
// optional attribute "Kept" (Float, not 0) it stores each value the panel
// gives it at once, so the next run starts with it (as the save message
// stores every input).
class CInputItem : public CItem,
                   public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver,
                   public CInputExpression {
public:
    ~CInputItem() override;
    std::string getItemId() const override { return ItemId; }
    // Enters the change receiver under the id, then announces the item.
    void announceItem(SYMI::CTokenRef token) override;
    void onMsgPFEChangeItemValue(const std::string& itemId, double value) override;

protected:
    void resolve() override;

private:
    bool m_entered{false};
    bool m_kept{false};
};

// Announces its presentation ("Description", "Factor", "RangeMin",
// "RangeMax", "Unit") and then reports every change of "Value", unless the
// changing thread holds its reports (`CHeldItemReports`).
class COutputItem : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender,
                    public CItem,
                    public COutputExpression {
public:
    std::string getItemId() const override { return ItemId; }
    void announceItem(SYMI::CTokenRef token) override;
    void onValueChanged(double value) override;

    std::string Description;
    double Factor{1.0};
    double RangeMax{0.0};
    double RangeMin{0.0};
    std::string Unit;

protected:
    void resolve() override;

private:
    friend class CHeldItemReports;

    // Sends the value the item has now when it differs from the one last
    // reported; takes the network lock.
    void reportHeldValue();
    void report(double value);

    bool m_announced{false};
    // The value announced or last reported, under the network lock.
    double m_reported{0.0};
};

// While one lives on a thread, the output items that thread changes hold
// their reports; when the outermost one ends, each of them reports the value
// it has then, once, in the order the items first changed. A stepper's move
// takes no time: the network sees every step, the panel hears where the move
// ended instead of a report per step. Not shared between threads; a change
// made on another thread meanwhile is reported at once as before.
class CHeldItemReports {
public:
    CHeldItemReports();
    ~CHeldItemReports();
    CHeldItemReports(const CHeldItemReports&) = delete;
    CHeldItemReports& operator=(const CHeldItemReports&) = delete;

    // True while this thread holds reports; `item` then reports at the end.
    static bool hold(COutputItem& item);
};

template <typename Base, std::uint32_t Type> class CItemKind : public Base {
public:
    explicit CItemKind(const char* className) : m_className(className) {}
    const char* getClassName() const override { return m_className; }
    std::uint32_t getItemType() const override { return Type; }

private:
    const char* m_className;
};

// Enters the six item kinds in the expression factory.
void addItemKinds();

}  // namespace PFE
