#include "xmlarchive/objects.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "shared/lib/variant.h"
#include "xmlarchive/archive_error.h"
#include "xmlarchive/context.h"
#include "xmlarchive/conversion.h"

namespace vellumar {
namespace {

void SetNumberAttribute(IXMLDOMElement* element, const wchar_t* name, long value) {
  SetAttribute(element, name, ValueToText(Variant(value)).Get());
}

std::optional<long> GetNumberAttribute(IXMLDOMElement* element, const wchar_t* name, OnFailure failure) {
  std::optional<Bstr> text = GetAttribute(element, name, failure);
  if (!text) return std::nullopt;
  return TextToValue(Variant(std::move(*text)), VT_I4).lVal;
}

// Empty when the context has none or does not tell.
Bstr CurrentVersion(IQNSerializationContext* context) {
  Bstr version;
  return SUCCEEDED(context->GetVersion(version.Out())) ? std::move(version) : Bstr();
}

// Writes the identity that the context gives the object. True when that stands for the object's content too.
bool WriteIdentity(IXMLDOMElement* element, IQNPersistXml* object, IQNSerializationContext* context) {
  long id = 0;
  context->GetObjectId(object, &id);
  if (id == 0) return false;
  SetNumberAttribute(element, kIdAttribute, id);

  long options = 0;
  context->GetOptions(&options);
  if (!(options & qnSerializationContentIds)) return false;
  long content_id = 0;
  if (FAILED(context->GetContentId(object, &content_id)) || content_id <= 0) {
    context->RecordObject(id, object);
    return false;
  }
  SetNumberAttribute(element, kContentIdAttribute, content_id);
  return true;
}

ComPtr<IQNPersistXml> FindKnownObject(IXMLDOMElement* element, std::optional<long> id,
                                      IQNSerializationContext* context) {
  ComPtr<IUnknown> known;
  if (id) context->FindObjectById(*id, &known);
  if (auto object = As<IQNPersistXml>(known)) return object;
  if (const auto content_id = GetNumberAttribute(element, kContentIdAttribute, OnFailure::kAbsent)) {
    context->FindObjectByContentId(*content_id, &known);
  }
  return As<IQNPersistXml>(known);
}

// A new object of the type that the element names, not yet loaded; null when it names none.
ComPtr<IQNPersistXml> CreateBlankObject(IXMLDOMElement* element, ComPtr<IQNObjectFactory> factory,
                                        IQNSerializationContext* context) {
  const std::optional<Bstr> type_name = GetAttribute(element, kTypeAttribute);
  if (!type_name) return nullptr;
  const Bstr version = ReadObjectVersion(element, context);
  if (!factory && context) context->GetObjectFactory(&factory);
  return CreatePersistableObject(factory.Get(), type_name->Get(), version.Get());
}

}  // namespace

void WriteObjectHeader(const TargetElement& target, IUnknown* any_context, const wchar_t* version) {
  if (!version || !*version) return;
  const auto context = AsContext(any_context);
  const bool where_different = context && HasOption(context.Get(), qnSerializationVersionWhereDifferent);
  const Bstr current = where_different ? CurrentVersion(context.Get()) : Bstr();
  if (BstrEquals(current.Get(), version, /*ignore_case=*/true)) return;
  SetAttribute(target.Get(), kVersionAttribute, version);
  if (context && current.empty()) context->PutVersion(Bstr(version).Get());
}

Bstr ReadObjectVersion(IXMLDOMElement* element, IUnknown* any_context) {
  Bstr version = GetAttribute(element, kVersionAttribute, OnFailure::kAbsent).value_or(Bstr());
  const auto context = AsContext(any_context);
  if (!context) return version.empty() ? Bstr() : std::move(version);

  Bstr current = CurrentVersion(context.Get());
  if (!current.empty()) return std::move(version.empty() ? current : version);
  if (version.empty()) version = Bstr(kFormatVersion);
  context->PutVersion(version.Get());
  return version;
}

void WriteObjectElement(IXMLDOMElement* element, IQNPersistXml* object, IUnknown* any_context) {
  if (!element || !object) return;
  SetAttribute(element, kTypeAttribute, ClassNameOf(object).c_str());
  const auto context = AsContext(any_context);
  if (context && WriteIdentity(element, object, context.Get())) return;
  SaveObjectToElement(object, any_context, element);
}

ComPtr<IQNPersistXml> ReadObjectElement(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* any_context) {
  if (!element) return nullptr;
  const auto context = AsContext(any_context);
  std::optional<long> id;
  if (context) {
    id = GetNumberAttribute(element, kIdAttribute, OnFailure::kRaise);
    if (auto known = FindKnownObject(element, id, context.Get())) return known;
  }

  ComPtr<IQNPersistXml> object = CreateBlankObject(element, factory, context.Get());
  if (!object) return nullptr;
  if (context) {
    // Before it loads, so that what lies inside it can refer back to it.
    context->RegisterObject(id.value_or(0), object.Get());
    context->RecordObject(id.value_or(0), object.Get());
  }
  LoadObjectFromElement(object.Get(), any_context, element);
  return object;
}

void WriteObjectProperty(const TargetElement& target, const wchar_t* name, IQNPersistXml* object, IUnknown* context) {
  if (!object && ShouldLeaveOutEmpty(context)) return;
  target.AppendChild(name, [&](const TargetElement& child) { WriteObjectElement(child.Get(), object, context); });
}

ComPtr<IQNPersistXml> ReadObjectProperty(const SourceElement& source, const wchar_t* name, IQNObjectFactory* factory,
                                         IUnknown* context) {
  return ReadObjectElement(source.FindChildElement(name), factory, context);
}

ComPtr<IQNPersistXml> CreateObjectFromElement(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* context) {
  if (!element) RaiseArchiveError(E_INVALIDARG);
  ComPtr<IQNPersistXml> object = CreateBlankObject(element, factory, AsContext(context).Get());
  if (object) LoadObjectFromElement(object.Get(), context, element);
  return object;
}

void SaveObjectToElement(IQNPersistXml* object, IUnknown* context, IXMLDOMElement* element) {
  if (!object) RaiseArchiveError(E_POINTER);
  CheckArchiveCall(object->Save(element, TRUE, context), object, __uuidof(IQNPersistXml));
}

void LoadObjectFromElement(IQNPersistXml* object, IUnknown* context, IXMLDOMElement* element) {
  if (!object) RaiseArchiveError(E_POINTER);
  CheckArchiveCall(object->Load(element, context), object, __uuidof(IQNPersistXml));
}

Bstr ClassNameOf(IQNPersistXml* object) {
  if (!object) RaiseArchiveError(E_POINTER);
  Bstr name;
  // An object may have no name to give. One that has must not be saved without it.
  if (object->GetClassName(name.Out()) == E_OUTOFMEMORY) RaiseArchiveError(E_OUTOFMEMORY);
  return name;
}

ComPtr<IQNPersistXml> CreatePersistableObject(IQNObjectFactory* factory, BSTR type_name, BSTR version) {
  ComPtr<IQNPersistXml> object;
  if (factory) {
    const HRESULT result = factory->CreateObject(type_name, version, IID_PPV_ARGS(object.GetAddressOf()));
    if (result != CLASS_E_CLASSNOTAVAILABLE) CheckArchiveCall(result, factory, __uuidof(IQNObjectFactory));
  }
  if (!object) CreateObjectByTypeName(type_name, IID_PPV_ARGS(object.GetAddressOf()));
  if (!object) RaiseArchiveError(E_POINTER);
  return object;
}

void CreateObjectByTypeName(const wchar_t* type_name, REFIID iid, void** object) {
  *object = nullptr;
  if (!type_name) RaiseArchiveError(E_INVALIDARG);
  const LoadScope scope;
  CheckArchiveResult(scope.ClassObject(type_name)->CreateInstance(nullptr, iid, object));
}

HRESULT CopyInterfaceMapIIDs(std::span<const IID* const> map, ULONG* count, IID** ids) noexcept {
  if (!count || !ids) return E_POINTER;
  *count = 0;
  *ids = nullptr;
  if (map.empty()) return S_OK;
  *ids = static_cast<IID*>(CoTaskMemAlloc(map.size() * sizeof(IID)));
  if (!*ids) return E_OUTOFMEMORY;
  std::ranges::transform(map, *ids, [](const IID* iid) { return *iid; });
  *count = static_cast<ULONG>(map.size());
  return S_OK;
}

}  // namespace vellumar
