#pragma once

#include <new>
#include <source_location>
#include <string>

#include "com/implements.h"

namespace vellumar {

// A creatable class: what registration, the class factory and Clone need to know of it.
struct ComClass {
  const CLSID& clsid;
  const wchar_t* prefix;
  const wchar_t* name;
  const TypeLibrary* library;  // That of the main interface; null for a class that scripts cannot use.
  bool aggregatable;
  ComObject* (*allocate)();

  // The version-independent ProgID, which is also the class's name in XML.
  std::wstring ProgId() const { return std::wstring(prefix) + L'.' + name; }

  // A new object with one reference, which is the caller's.
  ComObject& Construct(IUnknown* outer, std::source_location where = std::source_location::current()) const {
    ComObject* const object = allocate();
    if (!object) ThrowErrorAt(E_OUTOFMEMORY, where);
    object->Bind(*this, outer);
    return *object;
  }

  // A new plain object, through an interface that the class is known to have.
  template <class I>
  ComPtr<I> NewAs(std::source_location where = std::source_location::current()) const {
    return Adopt(static_cast<I*>(Construct(nullptr, where).FindInterface(__uuidof(I))));
  }
};

// A class whose main interface is I. This is all that code outside a class's own file sees of it.
template <class I>
struct ClassOf : ComClass {
  ComPtr<I> New(std::source_location where = std::source_location::current()) const { return NewAs<I>(where); }
};

// Describes the implementation T as a class. T's constructor may raise.
template <class T>
constexpr ClassOf<typename T::Interface> Define(const CLSID& clsid, const wchar_t* name,
                                                const wchar_t* prefix = L"QuillonReports") {
  using I = typename T::Interface;
  return {{clsid, prefix, name, std::is_base_of_v<IDispatch, I> ? &LibraryOf<I>() : nullptr, T::kAggregatable,
           []() -> ComObject* { return new (std::nothrow) T; }}};
}

}  // namespace vellumar
