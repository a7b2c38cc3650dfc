#pragma once

// The classes and properties of the registered type libraries, used late-bound as a script uses them.

#include <string>
#include <vector>

#include "support/client.h"

namespace vellumar::test {

// Members of every collection.
inline constexpr DISPID kCountId = 1010, kAddId = 1011;

struct Property {
  std::wstring name;
  DISPID id;
  bool writable;
  VARTYPE type;             // As a VARIANT carries it: an enumeration is VT_I4, an object VT_UNKNOWN.
  std::vector<long> names;  // The values of an enumeration.
  IID interface_id;         // That of an object.
};

struct Class {
  std::wstring name;
  CLSID clsid;
  IID main_interface;
  std::vector<Property> properties;  // Those without an index.
  std::vector<DISPID> questions;     // The methods that take nothing and answer something.

  std::wstring ProgId() const;
  ComPtr<IDispatch> New() const { return Create<IDispatch>(clsid); }
};

// The classes that vellumar.dll serves.
const std::vector<Class>& ProductClasses();
// The scriptable classes that vellumar_companions.dll serves.
const std::vector<Class>& CompanionClasses();

Variant ObjectValue(ComPtr<IDispatch> object);
Variant Converted(Variant value, VARTYPE type);

// A failure comes back as VT_ERROR.
Variant Read(IDispatch* object, DISPID id);
Variant ReadItem(IDispatch* collection, long index);
Variant Ask(IDispatch* object, DISPID question);

HRESULT Write(IDispatch* object, DISPID id, const VARIANT& value);
HRESULT Call(IDispatch* object, DISPID id, const VARIANT& argument);

}  // namespace vellumar::test
