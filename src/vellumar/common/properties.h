#pragma once

// The types of a class's properties. Each carries its rule: Get and Put are the bodies of the accessors; CopyTo,
// Equals, Save and Load are what the visitors call.

#include <source_location>

#include "com/com_class.h"
#include "shared/lib/bstr.h"
#include "shared/lib/variant.h"
#include "shared/lib/variant_util.h"
#include "vellumar/common/sub_objects.h"
#include "xmlarchive/enum_names.h"
#include "xmlarchive/objects.h"
#include "xmlarchive/values.h"
#include "xmlarchive/variants.h"

namespace vellumar {

// Answers a boolean getter or question.
inline HRESULT HandOut(bool answer, VARIANT_BOOL* out) noexcept {
  if (!out) return E_POINTER;
  *out = ToVariantBool(answer);
  return S_OK;
}

// Stored unchecked and compared exactly.
template <class T>
class Scalar {
 public:
  constexpr Scalar(T initial = T()) : value_(initial) {}

  T value() const { return value_; }

  HRESULT Get(T* out, HRESULT if_null = E_POINTER) const {
    if (!out) return if_null;
    *out = value_;
    return S_OK;
  }
  HRESULT Put(T value) {
    value_ = value;
    return S_OK;
  }

  void CopyTo(const auto& accessors, VARIANT_BOOL) const { accessors.WriteOther(value_); }
  bool Equals(const auto& accessors) const {
    T other = T();
    accessors.ReadOther(&other);
    return other == value_;
  }

 private:
  T value_;
};

// A scalar that XML holds as the number type of the archive's Write and Read.
template <class T, auto Write, auto Read>
class Number : public Scalar<T> {
 public:
  using Scalar<T>::Scalar;

  void Save(const TargetElement& element, const wchar_t* name, IUnknown*) const { Write(element, name, this->value()); }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown*) { this->Put(Read(element, name)); }
};

using Long = Number<long, WriteLongProperty, ReadLongProperty>;
using Short = Number<short, WriteShortProperty, ReadShortProperty>;
using Double = Number<double, WriteDoubleProperty, ReadDoubleProperty>;
using Color = Number<OLE_COLOR, WriteLongProperty, ReadLongProperty>;

// An enumerated value that XML holds by name. Loading a name that the table lacks keeps the value.
template <class Enum, const EnumNameTable& kNames>
class Named : public Scalar<Enum> {
 public:
  using Scalar<Enum>::Scalar;

  void Save(const TargetElement& element, const wchar_t* name, IUnknown* context) const {
    WriteStringProperty(element, name, kNames.NameFromValue(this->value()), context);
  }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown*) {
    this->Put(static_cast<Enum>(kNames.ValueFromName(ReadBstrProperty(element, name).Get(), this->value())));
  }
};

// A boolean that reads back exactly as it was put, and is copied, compared and saved by its truth.
class RawFlag {
 public:
  constexpr RawFlag(bool initial = false) : stored_(ToVariantBool(initial)) {}

  bool value() const { return stored_.value() != VARIANT_FALSE; }

  HRESULT Get(VARIANT_BOOL* out, HRESULT if_null = E_POINTER) const { return stored_.Get(out, if_null); }
  HRESULT Put(VARIANT_BOOL value) { return stored_.Put(value); }

  void CopyTo(const auto& accessors, VARIANT_BOOL) const { accessors.WriteOther(ToVariantBool(value())); }
  bool Equals(const auto& accessors) const {
    VARIANT_BOOL other = VARIANT_TRUE;
    accessors.ReadOther(&other);
    return (other != VARIANT_FALSE) == value();
  }

  void Save(const TargetElement& element, const wchar_t* name, IUnknown*) const {
    WriteBoolProperty(element, name, value());
  }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown*) {
    Put(ToVariantBool(ReadBoolProperty(element, name)));
  }

 private:
  Scalar<VARIANT_BOOL> stored_;
};

// The usual boolean: any value but zero is put as true.
class Flag : public RawFlag {
 public:
  using RawFlag::RawFlag;

  HRESULT Put(VARIANT_BOOL value) { return RawFlag::Put(ToVariantBool(value != VARIANT_FALSE)); }
};

// A boolean that takes only VARIANT_TRUE as true.
class StrictFlag : public RawFlag {
 public:
  HRESULT Put(VARIANT_BOOL value) { return RawFlag::Put(ToVariantBool(value == VARIANT_TRUE)); }
};

// The overridden-property mask, whose lowest bit answers for all the properties that a class can have overridden.
template <QnOverriddenPropertyEnum... kCovered>
class OverrideMask : public Long {
 public:
  HRESULT IsOverridden(QnOverriddenPropertyEnum property, VARIANT_BOOL* out) const {
    return HandOut((value() & 1) && ((property == kCovered) || ...), out);
  }
};

// A string that is put up to its first NUL and reads as empty while it is unset.
class Text {
 public:
  Text() = default;
  explicit Text(const wchar_t* initial) : value_(initial) {}

  const Bstr& value() const { return value_; }

  HRESULT Get(BSTR* out) const { return HandOut(value_.view(), out); }
  HRESULT Put(const wchar_t* text, std::source_location where = std::source_location::current());

  void CopyTo(const auto& accessors, VARIANT_BOOL) const { accessors.WriteOther(value_.Get()); }
  bool Equals(const auto& accessors) const {
    Bstr other;
    accessors.ReadOther(other.Out());
    return BstrEquals(value_.Get(), other.Get());
  }

  void Save(const TargetElement& element, const wchar_t* name, IUnknown* context) const {
    WriteBstrProperty(element, name, value_.Get(), context);
  }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown*) { value_ = ReadBstrProperty(element, name); }

 private:
  Bstr value_;
};

// A string that reads as null while it is unset.
class NullableText : public Text {
 public:
  HRESULT Get(BSTR* out) const;
};

// A VARIANT of any type, copied in and out.
class AnyValue {
 public:
  const VARIANT& value() const { return value_; }

  // Takes the out VARIANT as uninitialised.
  HRESULT Get(VARIANT* out) const;
  // Clears what the out VARIANT holds first.
  HRESULT GetClearing(VARIANT* out) const;
  HRESULT Put(const VARIANT& value);

  void CopyTo(const auto& accessors, VARIANT_BOOL) const { accessors.WriteOther(value_); }
  bool Equals(const auto& accessors) const {
    Variant other;
    accessors.ReadOther(other.Out());
    return VariantEquals(value_, other);
  }

  void Save(const TargetElement& element, const wchar_t* name, IUnknown* context) const {
    WriteVariantProperty(element, name, value_, context);
  }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown* context) {
    value_ = ReadVariantProperty(element, name, nullptr, context);
  }

 private:
  Variant value_;
};

// Another object, or none. It is shared with whoever put it, and cloned only by a deep copy.
template <class I>
class Child {
 public:
  I* value() const { return object_.Get(); }

  HRESULT Get(I** out, HRESULT if_null = E_POINTER) const {
    if (!out) return if_null;
    *out = ComPtr<I>(object_).Detach();
    return S_OK;
  }
  HRESULT Put(I* object) {
    object_ = ComPtr<I>(object);  // Held before the old one goes, which may be all that keeps it alive.
    return S_OK;
  }

  void CopyTo(const auto& accessors, VARIANT_BOOL deep) const {
    accessors.WriteOther(CloneOrShare(object_, deep).Get());
  }
  // Both sides go through their getters, so that a child made on first read is made on both.
  bool Equals(const auto& accessors) const {
    ComPtr<I> own, other;
    accessors.ReadOwn(own.GetAddressOf());
    accessors.ReadOther(other.GetAddressOf());
    return AreEqual(own.Get(), other.Get());
  }

  void Save(const TargetElement& element, const wchar_t* name, IUnknown* context) const {
    WriteObjectProperty(element, name, As<IQNPersistXml>(object_).Get(), context);
  }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown* context) {
    object_.Reset();
    object_ = As<I>(ReadObjectProperty(element, name, nullptr, context));
  }

 private:
  ComPtr<I> object_;
};

// A child that its getter makes when there is none, before it looks at the out pointer. Copying and saving make none.
template <class I, const ClassOf<I>& kClass>
class MadeOnRead : public Child<I> {
 public:
  HRESULT Get(I** out, std::source_location where = std::source_location::current()) {
    return AtBoundary([&] {
      if (!this->value()) this->Put(kClass.New(where).Get());
      return Child<I>::Get(out);
    });
  }

  // As Get, with error information for a null out pointer too.
  HRESULT GetReporting(I** out, std::source_location where = std::source_location::current()) {
    const HRESULT result = Get(out, where);
    return result == E_POINTER ? AtBoundary([&] { ThrowErrorAt(E_POINTER, where); }) : result;
  }
};

}  // namespace vellumar
