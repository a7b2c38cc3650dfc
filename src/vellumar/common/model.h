#pragma once

// The layer that model classes share. A class derives from Model (or Cloneable), holds its properties as members of
// the types in properties.h and lists them once:
//
//   void Properties(auto& visit) { visit(L"Width", width_, &I::get_Width, &I::put_Width); }
//
// That list drives copying, comparing, saving and loading, in its order.

#include <type_traits>

#include "com/com_class.h"
#include "shared/lib/nesting.h"
#include "vellumar/common/properties.h"
#include "vellumar/common/visitors.h"
#include "vellumar_internal.h"
#include "xmlarchive/objects.h"

namespace vellumar {

// Clone, CopyTo, Equals and ClassName of the class Self, whose interface map is Interfaces.
template <class Self, class... Interfaces>
class Cloneable : public Implements<Interfaces...> {
  using Base = Implements<Interfaces...>;

 public:
  using Interface = typename Base::Interface;
  using Family = FamilyOf<Interface>;

  // What a failing Equals leaves in its out value.
  static constexpr VARIANT_BOOL kEqualOnFailure = VARIANT_TRUE;

  STDMETHODIMP Clone(VARIANT_BOOL deep, Family** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return AtBoundary([&] {
      ComPtr<Family> clone = this->Class().template NewAs<Family>();
      const HRESULT result = CopyTo(clone.Get(), deep);
      if (SUCCEEDED(result)) *out = clone.Detach();
      return result;
    });
  }

  STDMETHODIMP CopyTo(Family* target, VARIANT_BOOL deep) override {
    if (!target) return E_POINTER;
    if (IsSameObject(this->GetThis(), target)) return S_OK;
    const ComPtr<Interface> other = OfThisKind(target);
    if (!other) return E_NOINTERFACE;
    return AtBoundary([&] { Visit(CopyOrCompare<Interface>::Copy(*this->GetThis(), *other.Get(), deep)); });
  }

  STDMETHODIMP Equals(Family* object, VARIANT_BOOL* equal) override {
    if (!equal || !object) return E_POINTER;
    const bool same = IsSameObject(this->GetThis(), object);
    const ComPtr<Interface> other = OfThisKind(object);
    if (same || !other) return HandOut(same, equal);
    *equal = Self::kEqualOnFailure;
    return AtBoundary([&] {
      auto compare = CopyOrCompare<Interface>::Compare(*this->GetThis(), *other.Get());
      Visit(compare);
      return HandOut(compare.equal(), equal);
    });
  }

  STDMETHODIMP get_ClassName(BSTR* name) override { return HandOut(this->Class().name, name); }

  IUnknown* FindInterface(REFIID iid) noexcept final {
    IUnknown* const listed = Base::FindInterface(iid);
    return listed || iid != __uuidof(IQNCloneable) ? listed : &untyped_;
  }

 protected:
  // Every descent into the model passes here, so one guard ends them all.
  void Visit(auto&& visitor) {
    const NestingGuard level;
    static_cast<Self*>(this)->Properties(visitor);
  }

 private:
  // IQNCloneable, which QueryInterface answers although the interface map does not list it.
  class Untyped final : public IQNCloneable {
   public:
    explicit Untyped(Family& object) : object_(object) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override { return object_.QueryInterface(iid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return object_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return object_.Release(); }

    STDMETHODIMP Clone(VARIANT_BOOL deep, IUnknown** out) override {
      if (!out) return E_POINTER;
      ComPtr<Family> clone;
      const HRESULT result = object_.Clone(deep, &clone);
      *out = As<IQNCloneable>(clone).Detach();
      return result;
    }
    STDMETHODIMP CopyTo(IUnknown* target, VARIANT_BOOL deep) override {
      return object_.CopyTo(As<Family>(target).Get(), deep);
    }
    STDMETHODIMP Equals(IUnknown* other, VARIANT_BOOL* equal) override {
      return object_.Equals(As<Family>(other).Get(), equal);
    }

   private:
    Family& object_;
  };

  // Where several classes share their common members, the other object may be of another of them.
  static ComPtr<Interface> OfThisKind(Family* other) {
    if constexpr (std::is_same_v<Family, Interface>) {
      return other;
    } else {
      return As<Interface>(other);
    }
  }

  Untyped untyped_{*this->GetThis()};
};

// A cloneable class that is also saved to XML and loaded from it. Interfaces has IQNPersistXml among them.
template <class Self, class... Interfaces>
class Persistable : public Cloneable<Self, Interfaces...> {
 public:
  STDMETHODIMP get_ClassName(BSTR* name) override { return GetClassName(name); }

  STDMETHODIMP GetInterfaceIDs(ULONG* count, IID** ids) override {
    return CopyInterfaceMapIIDs(this->kInterfaceMap, count, ids);
  }

  STDMETHODIMP GetClassName(BSTR* name) override {
    return AtBoundary([&] { return HandOut(this->Class().ProgId(), name); });
  }

  STDMETHODIMP Save(IUnknown* node, BOOL, IUnknown* context) override {
    return AtBoundary<Boundary::kQuiet>([&] { this->Visit(SaveProperties(node, context)); });
  }

  STDMETHODIMP Load(IUnknown* node, IUnknown* context) override {
    return AtBoundary<Boundary::kQuiet>([&] { this->Visit(LoadProperties(node, context)); });
  }

  STDMETHODIMP QueryPersistFlag(long* flag) override {
    if (flag) *flag = 1;
    return S_OK;
  }
};

// The usual model class. Interfaces are its main interface and those that follow it in the interface map.
template <class Self, class... Interfaces>
using Model = Persistable<Self, Interfaces..., IDispatch, IQNPersistXml, ISupportErrorInfo, IConnectionPointContainer>;

}  // namespace vellumar
