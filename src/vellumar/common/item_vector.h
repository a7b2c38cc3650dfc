#pragma once

#include <vector>

#include "shared/lib/com_ptr.h"
#include "xmlarchive/collections.h"

namespace vellumar {

// The storage of every collection: references of one item interface, in order, null allowed.
class ItemVector : private ItemListArchiveAdapter {
 public:
  explicit ItemVector(const IID& item_interface) : item_interface_(item_interface) {}

  long Count() const override { return static_cast<long>(items_.size()); }
  void Clear() override;

  bool Has(long index) const { return index >= 0 && index < Count(); }
  IUnknown* At(long index) const { return items_[index].Get(); }

  // These leave the items as they were when they fail.
  HRESULT Assign(long index, IUnknown* item) noexcept;
  HRESULT Append(IUnknown* item) noexcept { return InsertAt(Count(), item); }
  HRESULT InsertAt(long index, IUnknown* item) noexcept;
  HRESULT RemoveAt(long index) noexcept;
  HRESULT Reserve(long capacity) noexcept;
  HRESULT Enumerate(IUnknown** enumerator) const noexcept;

  // One element for each item, directly in the collection's own.
  void Save(const TargetElement& element, const wchar_t* item_name, IUnknown* context) const;
  void Load(const SourceElement& element, const wchar_t* item_name, IUnknown* context);

 private:
  void LoadItem(IXMLDOMElement* element, IUnknown* context) override;
  void SaveItem(IXMLDOMElement* element, IUnknown* context, long index) const override;

  const IID& item_interface_;
  std::vector<ComPtr<IUnknown>> items_;
};

}  // namespace vellumar
