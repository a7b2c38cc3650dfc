#pragma once

// What can be done with a class's list of properties. The visitors keep the order; each property's type does the work.

#include "shared/lib/ku_error.h"
#include "xmlarchive/element.h"
#include "xmlarchive/objects.h"

namespace vellumar {

// One property of type T on the two objects of a copy or compare. The other object may be a caller's own, so it is
// reached through its interface only.
template <class I, class T>
struct Accessors {
  I& own;
  I& other;
  HRESULT (STDMETHODCALLTYPE I::*get)(T*);
  HRESULT (STDMETHODCALLTYPE I::*put)(T);

  void ReadOwn(T* value) const { CheckHResultAt((own.*get)(value)); }
  void ReadOther(T* value) const { CheckHResultAt((other.*get)(value)); }
  void WriteOther(T value) const { CheckHResultAt((other.*put)(value)); }
};

// Copies the properties into another object with the interface I, or compares them up to the first difference.
template <class I>
class CopyOrCompare {
 public:
  static CopyOrCompare Copy(I& own, I& target, VARIANT_BOOL deep) { return {own, target, Mode::kCopy, deep}; }
  static CopyOrCompare Compare(I& own, I& other) { return {own, other, Mode::kCompare, VARIANT_TRUE}; }

  template <class Owner, class T>
  void operator()(const wchar_t*, auto& property, HRESULT (STDMETHODCALLTYPE Owner::*get)(T*),
                  HRESULT (STDMETHODCALLTYPE Owner::*put)(T)) {
    Apply(property, Accessors<Owner, T>{own_, other_, get, put});
  }

  // A member without a getter and a setter, such as a collection's items, is given the other object itself.
  void operator()(const wchar_t*, auto& content) { Apply(content, other_); }

  bool equal() const { return equal_; }

 private:
  enum class Mode { kCopy, kCompare };

  CopyOrCompare(I& own, I& other, Mode mode, VARIANT_BOOL deep) : own_(own), other_(other), mode_(mode), deep_(deep) {}

  void Apply(auto& property, auto&& peer) {
    if (mode_ == Mode::kCopy) {
      property.CopyTo(peer, deep_);
    } else if (equal_) {
      equal_ = property.Equals(peer);
    }
  }

  I& own_;
  I& other_;
  const Mode mode_;
  const VARIANT_BOOL deep_;
  bool equal_ = true;
};

// Writes the object header into a caller's element, then a child element for each property.
class SaveProperties {
 public:
  SaveProperties(IUnknown* node, IUnknown* context) : element_(AsElement(node).Get()), context_(context) {
    WriteObjectHeader(element_, context);
  }

  void operator()(const wchar_t* name, auto& property, auto...) { property.Save(element_, name, context_); }

 private:
  const TargetElement element_;
  IUnknown* const context_;
};

// Reads each property from the first child element of its name.
class LoadProperties {
 public:
  LoadProperties(IUnknown* node, IUnknown* context) : element_(AsElement(node).Get()), context_(context) {}

  void operator()(const wchar_t* name, auto& property, auto...) { property.Load(element_, name, context_); }

 private:
  const LoadScope scope_;
  const SourceElement element_;
  IUnknown* const context_;
};

}  // namespace vellumar
