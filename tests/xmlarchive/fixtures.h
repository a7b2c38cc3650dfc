#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "com/implements.h"
#include "support/client.h"
#include "support/serialization_context.h"
#include "support/xml.h"
#include "xmlarchive/objects.h"
#include "xmlarchive/values.h"

namespace vellumar::test {

// The HRESULT that the operation raises; S_OK when it raises nothing.
inline HRESULT Raised(const std::function<void()>& operation) {
  try {
    operation();
    return S_OK;
  } catch (const _com_error& error) {
    return error.Error();
  }
}

// The XML that the operation puts into an empty element.
inline std::wstring Written(const std::function<void(const TargetElement&)>& write) {
  const ComPtr<IXMLDOMElement> element = NewElement();
  write(TargetElement(element.Get()));
  return InnerXml(element);
}

// An element to read from, with these children.
inline SourceElement Holding(const std::wstring& children) {
  return SourceElement(ParseXml(L"<Root>" + children + L"</Root>").Get());
}

// A caller's own persistable class, which only a factory can make: a number and a link to another object.
class Link : public Implements<IQNPersistXml> {
 public:
  static ComPtr<Link> New(long number, IQNPersistXml* next = nullptr) {
    ComPtr<Link> link = Make<Link>();
    link->number = number;
    link->next = next;
    return link;
  }

  static ComPtr<ObjectFactory> Factory() {
    return ObjectFactory::New(
        [](const std::wstring& type) { return type == L"Link" ? As<IUnknown>(New(0)) : nullptr; });
  }

  static Link& From(const ComPtr<IQNPersistXml>& object) {
    if (!object) Ok(E_POINTER);
    return static_cast<Link&>(*object.Get());
  }

  long number = 0;
  ComPtr<IQNPersistXml> next;
  HRESULT save_result = S_OK;

  STDMETHODIMP GetInterfaceIDs(ULONG*, IID**) override { return E_NOTIMPL; }
  STDMETHODIMP QueryPersistFlag(long*) override { return E_NOTIMPL; }
  STDMETHODIMP GetClassName(BSTR* name) override { return HandOut(L"Link", name); }

  STDMETHODIMP Save(IUnknown* node, BOOL, IUnknown* context) override {
    if (FAILED(save_result)) return save_result;
    return Raised([&] {
      const TargetElement target(AsElement(node).Get());
      WriteObjectHeader(target, context);
      WriteLongProperty(target, L"N", number);
      if (next) WriteObjectProperty(target, L"Next", next.Get(), context);
    });
  }

  STDMETHODIMP Load(IUnknown* node, IUnknown* context) override {
    return Raised([&] {
      const SourceElement source(AsElement(node).Get());
      number = ReadLongProperty(source, L"N");
      next = ReadObjectProperty(source, L"Next", nullptr, context);
    });
  }
};

// A context whose factory makes links.
inline ComPtr<SerializationContext> LinkContext(long options = 0) {
  ComPtr<SerializationContext> context = SerializationContext::New(options);
  context->factory = Link::Factory();
  return context;
}

}  // namespace vellumar::test
