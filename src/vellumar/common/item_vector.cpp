#include "vellumar/common/item_vector.h"

#include <utility>

#include "com/enumerator.h"
#include "xmlarchive/objects.h"

namespace vellumar {

// Releasing an item may run a caller's code, which may use this collection: an item goes only after its slot has.
void ItemVector::Clear() {
  while (!items_.empty()) RemoveAt(Count() - 1);
}

HRESULT ItemVector::RemoveAt(long index) noexcept {
  if (!Has(index)) return E_INVALIDARG;
  const ComPtr<IUnknown> removed = std::move(items_[index]);
  items_.erase(items_.begin() + index);
  return S_OK;
}

HRESULT ItemVector::Assign(long index, IUnknown* item) noexcept {
  if (!Has(index)) return DISP_E_BADINDEX;
  const ComPtr<IUnknown> replaced = std::exchange(items_[index], item);
  return S_OK;
}

HRESULT ItemVector::InsertAt(long index, IUnknown* item) noexcept {
  if (index < 0 || index > Count()) return E_INVALIDARG;
  return AtBoundary([&] { items_.emplace(items_.begin() + index, item); });
}

HRESULT ItemVector::Reserve(long capacity) noexcept {
  if (capacity < 0) return E_INVALIDARG;
  if (static_cast<size_t>(capacity) > items_.max_size()) return E_OUTOFMEMORY;
  return AtBoundary<Boundary::kQuiet>([&] { items_.reserve(capacity); });
}

HRESULT ItemVector::Enumerate(IUnknown** enumerator) const noexcept {
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  return AtBoundary([&] {
    std::vector<ComPtr<IDispatch>> snapshot;
    snapshot.reserve(items_.size());
    for (const ComPtr<IUnknown>& item : items_) snapshot.push_back(As<IDispatch>(item));
    *enumerator = As<IUnknown>(EnumerateObjects(std::move(snapshot))).Detach();
  });
}

void ItemVector::Save(const TargetElement& element, const wchar_t* item_name, IUnknown* context) const {
  WriteCollectionProperty(element, L"", item_name, *this, context);
}

void ItemVector::Load(const SourceElement& element, const wchar_t* item_name, IUnknown* context) {
  ReadCollectionProperty(element, L"", item_name, *this, context);
}

// An element that holds no object, or one of another kind, keeps its place as a null item.
void ItemVector::LoadItem(IXMLDOMElement* element, IUnknown* context) {
  ComPtr<IUnknown> item;
  if (const ComPtr<IQNPersistXml> object = ReadObjectElement(element, nullptr, context)) {
    object->QueryInterface(item_interface_, reinterpret_cast<void**>(item.GetAddressOf()));
  }
  items_.push_back(std::move(item));
}

void ItemVector::SaveItem(IXMLDOMElement* element, IUnknown* context, long index) const {
  if (!Has(index)) ThrowErrorAt(E_UNEXPECTED);
  WriteObjectElement(element, As<IQNPersistXml>(At(index)).Get(), context);
}

}  // namespace vellumar
