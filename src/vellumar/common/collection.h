#pragma once

#include <algorithm>

#include "vellumar/common/item_vector.h"
#include "vellumar/common/model.h"

namespace vellumar {

// A collection's items as an entry of its property list.
template <class Item>
class Items : public ItemVector {
 public:
  Items() : ItemVector(__uuidof(Item)) {}

  ComPtr<Item> At(long index) const { return static_cast<Item*>(ItemVector::At(index)); }

  void CopyTo(auto& target, VARIANT_BOOL deep) const {
    CheckHResultAt(target.RemoveAll());
    const long count = Count();
    if (count > 0) CheckHResultAt(target.EnsureCapacity(count));
    for (long i = 0; i < count && Has(i); ++i) CheckHResultAt(target.Add(CloneOrShare(At(i), deep).Get()));
  }

  bool Equals(auto& other) const {
    long count = 0;
    CheckHResultAt(other.get_Count(&count));
    if (count != Count()) return false;
    for (long i = 0; i < count; ++i) {
      ComPtr<Item> item;
      CheckHResultAt(other.get_Item(i, &item));
      if (!Has(i) || !AreEqual(At(i).Get(), item.Get())) return false;
    }
    return true;
  }
};

// A string literal as a template argument.
template <size_t kSize>
struct Literal {
  constexpr Literal(const wchar_t (&literal)[kSize]) { std::copy_n(literal, kSize, text); }
  wchar_t text[kSize];
};

// The members of every collection interface, on top of a Cloneable or Persistable Base. Items are saved as elements
// named kItemName; a new collection has room for kRoom of them.
template <class Base, class Item, Literal kItemName = L"", long kRoom = 0>
class IVQNCollectionImpl : public Base {
 public:
  static constexpr VARIANT_BOOL kEqualOnFailure = VARIANT_FALSE;

  IVQNCollectionImpl() { EnsureCapacity(kRoom); }

  STDMETHODIMP get__NewEnum(IUnknown** enumerator) override { return items_.Enumerate(enumerator); }

  STDMETHODIMP get_Item(long index, Item** item) override {
    if (!item) return E_POINTER;
    *item = items_.Has(index) ? items_.At(index).Detach() : nullptr;
    return items_.Has(index) ? S_OK : DISP_E_BADINDEX;
  }

  STDMETHODIMP put_Item(long index, Item* item) override { return items_.Assign(index, item); }
  STDMETHODIMP get_Count(long* count) override { return Long(items_.Count()).Get(count); }
  STDMETHODIMP Add(Item* item) override { return items_.Append(item); }
  STDMETHODIMP Remove(long index) override { return items_.RemoveAt(index); }
  STDMETHODIMP Insert(long index, Item* item) override { return items_.InsertAt(index, item); }
  STDMETHODIMP EnsureCapacity(long capacity) final { return capacity < 1 ? S_OK : items_.Reserve(capacity); }

  STDMETHODIMP RemoveAll() override {
    items_.Clear();
    return S_OK;
  }

  STDMETHODIMP FindIndexOf(Item* item, long* index) override {
    if (!index) return E_POINTER;
    *index = -1;
    return AtBoundary([&] {
      for (long i = 0; items_.Has(i); ++i) {
        if (AreEqual(item, items_.At(i).Get())) return Long(i).Get(index);
      }
      return S_FALSE;
    });
  }

  void Properties(auto& visit) { visit(kItemName.text, items_); }

 private:
  Items<Item> items_;
};

// The usual collection: a model class with the interface I.
template <class I, class Item, Literal kItemName, long kRoom = 0>
class Collection final
    : public IVQNCollectionImpl<Model<Collection<I, Item, kItemName, kRoom>, I>, Item, kItemName, kRoom> {};

}  // namespace vellumar
