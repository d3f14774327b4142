#include "PFE/CItems.h"

#include "PFE/CExpressionFactory.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace PFE {

void CItem::loadItemId(CExpression& expression)
{
    if (const CAttribute* attribute = expression.getAttribute("ItemId")) {
        ItemId = attribute->getText(expression.getExpressionName() + ".ItemId");
    }
}

CInputItem::~CInputItem()
{
    if (m_entered) {
        PFEI::CMsgPFEChangeItemValue::enterReceiver(ItemId, this, false);
    }
}

void CInputItem::resolve()
{
    CInputExpression::resolve();
    loadItemId(*this);
    m_kept = hasAttribute("Kept") && readFloat("Kept") != 0.0;
}

void CInputItem::announceItem(SYMI::CTokenRef token)
{
    if (!m_entered) {
        PFEI::CMsgPFEChangeItemValue::enterReceiver(ItemId, this, true);
        m_entered = true;
    }
    PFEI::CMsgPFEItemInitialized::CItemFields fields;
    fields.itemId = ItemId;
    fields.itemType = getItemType();
    fields.output = false;
    sendMsgPFEItemInitialized(fields);
    token.reset();
}

void CInputItem::onMsgPFEChangeItemValue(const std::string& itemId, double value)
{
    if (itemId == ItemId) {
        setInputValue(value);
        if (m_kept && isLinked()) {
            storeValue();
        }
    }
}

void COutputItem::resolve()
{
    COutputExpression::resolve();
    loadItemId(*this);
    Description = readText("Description");
    Factor = readFloat("Factor", 1.0);
    RangeMin = readFloat("RangeMin");
    RangeMax = readFloat("RangeMax");
    Unit = readText("Unit");
}

void COutputItem::announceItem(SYMI::CTokenRef token)
{
    PFEI::CMsgPFEItemInitialized::CItemFields fields;
    fields.itemId = ItemId;
    fields.itemType = getItemType();
    fields.output = true;
    fields.description = Description;
    fields.value = getValue();
    fields.factor = Factor;
    fields.rangeMin = RangeMin;
    fields.rangeMax = RangeMax;
    fields.unit = Unit;
    sendMsgPFEItemInitialized(fields);
    m_announced = true;
    m_reported = fields.value;
    token.reset();
}

void COutputItem::onValueChanged(double value)
{
    if (m_announced && !CHeldItemReports::hold(*this)) {
        report(value);
    }
}

void COutputItem::reportHeldValue()
{
    CNetworkLock guard(*this);
    const double value = getValue();
    if (!areEqual(value, m_reported)) {
        report(value);
    }
}

void COutputItem::report(double value)
{
    m_reported = value;
    sendMsgPFEItemValueChanged(ItemId, value);
}

namespace {

// The holders and the held items of one thread.
struct SHeldReports {
    std::int32_t depth{0};
    std::vector<COutputItem*> items;
};

thread_local SHeldReports t_heldReports;

}  // namespace

CHeldItemReports::CHeldItemReports()
{
    ++t_heldReports.depth;
}

CHeldItemReports::~CHeldItemReports()
{
    if (--t_heldReports.depth != 0) {
        return;
    }
    // A receiver of a report may change items again on this thread: those
    // are reported at once, the list is taken first (and its room kept).
    std::vector<COutputItem*> items;
    items.swap(t_heldReports.items);
    for (COutputItem* item : items) {
        item->reportHeldValue();
    }
    items.clear();
    t_heldReports.items.swap(items);
}

bool CHeldItemReports::hold(COutputItem& item)
{
    if (t_heldReports.depth == 0) {
        return false;
    }
    std::vector<COutputItem*>& items = t_heldReports.items;
    if (std::find(items.begin(), items.end(), &item) == items.end()) {
        items.push_back(&item);
    }
    return true;
}

namespace {

SERI::IComplexType* makeBinaryInputItem()
{
    return new CItemKind<CInputItem, 0>("BinaryInputItem");
}
SERI::IComplexType* makeFloatingInputItem()
{
    return new CItemKind<CInputItem, 1>("FloatingInputItem");
}
SERI::IComplexType* makeRoundInputItem()
{
    return new CItemKind<CInputItem, 2>("RoundInputItem");
}
SERI::IComplexType* makeBinaryOutputItem()
{
    return new CItemKind<COutputItem, 0>("BinaryOutputItem");
}
SERI::IComplexType* makeFloatingOutputItem()
{
    return new CItemKind<COutputItem, 1>("FloatingOutputItem");
}
SERI::IComplexType* makeRoundOutputItem()
{
    return new CItemKind<COutputItem, 2>("RoundOutputItem");
}

}  // namespace

void addItemKinds()
{
    CExpressionFactory& factory = CExpressionFactory::getInstance();
    factory.addKind("BinaryInputItem", &makeBinaryInputItem);
    factory.addKind("FloatingInputItem", &makeFloatingInputItem);
    factory.addKind("RoundInputItem", &makeRoundInputItem);
    factory.addKind("BinaryOutputItem", &makeBinaryOutputItem);
    factory.addKind("FloatingOutputItem", &makeFloatingOutputItem);
    factory.addKind("RoundOutputItem", &makeRoundOutputItem);
}

}  // namespace PFE
