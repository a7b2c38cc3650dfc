/*
 * Implements the COM enumerators for objects and connection points with one template over a fixed
 * list of references. Next, Skip, Reset and Clone work on a position in that list, and an overload
 * of Deliver puts each item into the form its interface hands out.
 */
#include "com/enumerator.h"

#include <algorithm>
#include <memory>

#include "com/implements.h"

namespace vellumar {
namespace {

// The by-value pointer holds its own reference, which Detach passes to the caller; the snapshot
// keeps the other.
void Deliver(ComPtr<IDispatch> object, VARIANT& out) {
  out.vt = VT_DISPATCH;
  out.pdispVal = object.Detach();
}

void Deliver(ComPtr<IConnectionPoint> point, IConnectionPoint*& out) { out = point.Detach(); }

// The enumerator interface I, which hands out held Items as Values.
template <class I, class Item, class Value>
class Enumerator final : public Implements<I> {
 public:
  using Snapshot = std::vector<ComPtr<Item>>;

  explicit Enumerator(Snapshot items) : items_(std::make_shared<const Snapshot>(std::move(items))) {}
  Enumerator(std::shared_ptr<const Snapshot> items, size_t position) : items_(std::move(items)), position_(position) {}

  STDMETHODIMP Next(ULONG wanted, Value* values, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (!values || (!fetched && wanted != 1)) return E_POINTER;
    const ULONG count = Available(wanted);
    for (ULONG i = 0; i < count; ++i) Deliver((*items_)[position_ + i], values[i]);
    if (fetched) *fetched = count;
    // Moves past the delivered items and picks the result. With three items at position 2, a
    // request for five delivers one, ends at position 3 and returns S_FALSE.
    return Skip(wanted);
  }

  STDMETHODIMP Skip(ULONG wanted) override {
    const ULONG count = Available(wanted);
    position_ += count;
    return count == wanted ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(I** clone) override {
    if (!clone) return E_POINTER;
    *clone = nullptr;
    return AtBoundary([&] { *clone = Make<Enumerator>(items_, position_).Detach(); });
  }

 private:
  ULONG Available(ULONG wanted) const {
    // The position never passes the size, so the subtraction cannot wrap.
    return static_cast<ULONG>(std::min<size_t>(wanted, items_->size() - position_));
  }

  const std::shared_ptr<const Snapshot> items_;
  size_t position_ = 0;
};

}  // namespace

ComPtr<IEnumVARIANT> EnumerateObjects(std::vector<ComPtr<IDispatch>> objects) {
  return Make<Enumerator<IEnumVARIANT, IDispatch, VARIANT>>(std::move(objects));
}

ComPtr<IEnumConnectionPoints> EnumerateConnectionPoints(std::vector<ComPtr<IConnectionPoint>> points) {
  return Make<Enumerator<IEnumConnectionPoints, IConnectionPoint, IConnectionPoint*>>(std::move(points));
}

}  // namespace vellumar
