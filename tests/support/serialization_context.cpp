#include "support/serialization_context.h"

#include <utility>

#include <gtest/gtest.h>

#include "shared/lib/bstr.h"

namespace vellumar::test {
namespace {

using ObjectMap = std::map<long, ComPtr<IUnknown>>;

// 0 when the object is not in the map.
long KeyOf(const ObjectMap& map, IUnknown* object) {
  for (const auto& [key, known] : map) {
    if (IsSameObject(known.Get(), object)) return key;
  }
  return 0;
}

HRESULT Find(const ObjectMap& map, long key, IUnknown** object) {
  const auto found = map.find(key);
  *object = found == map.end() ? nullptr : ComPtr<IUnknown>(found->second).Detach();
  return *object ? S_OK : S_FALSE;
}

}  // namespace

ComPtr<SerializationContext> SerializationContext::New(long options) {
  ComPtr<SerializationContext> context = Make<SerializationContext>();
  context->options = options;
  return context;
}

HRESULT SerializationContext::GetObjectId(IQNPersistXml* object, long* id) {
  *id = KeyOf(objects, object);
  if (*id != 0) return S_OK;
  *id = static_cast<long>(objects.size()) + 1;
  return RegisterObject(*id, object);
}

HRESULT SerializationContext::FindObjectById(long id, IUnknown** object) { return Find(objects, id, object); }

HRESULT SerializationContext::RegisterObject(long id, IUnknown* object) {
  if (id != 0) objects[id] = object;
  return S_OK;
}

HRESULT SerializationContext::GetOptions(long* value) {
  if (SUCCEEDED(options_result)) *value = options;
  return options_result;
}

HRESULT SerializationContext::GetObjectFactory(IQNObjectFactory** value) {
  *value = ComPtr<IQNObjectFactory>(factory).Detach();
  return S_OK;
}

HRESULT SerializationContext::GetContentId(IUnknown* object, long* content_id) {
  *content_id = KeyOf(content, object);
  return S_OK;
}

HRESULT SerializationContext::FindObjectByContentId(long content_id, IUnknown** object) {
  return Find(content, content_id, object);
}

HRESULT SerializationContext::RecordObject(long id, IUnknown*) {
  recorded.push_back(id);
  return S_OK;
}

HRESULT SerializationContext::GetVersion(BSTR* value) { return HandOut(version, value); }

HRESULT SerializationContext::PutVersion(BSTR value) {
  version = value ? value : L"";
  return S_OK;
}

HRESULT SerializationContext::Unexpected() {
  ADD_FAILURE() << "a reserved operation of the context was called";
  return E_NOTIMPL;
}

ComPtr<ObjectFactory> ObjectFactory::New(Maker make) {
  ComPtr<ObjectFactory> factory = Make<ObjectFactory>();
  factory->make = std::move(make);
  return factory;
}

HRESULT ObjectFactory::CreateObject(BSTR type_name, BSTR version, REFIID iid, void** object) {
  *object = nullptr;
  const std::wstring name = type_name ? type_name : L"";
  requests.push_back(name + L'/' + (version ? version : L""));
  const ComPtr<IUnknown> made = make(name);
  return made ? made->QueryInterface(iid, object) : refusal;
}

}  // namespace vellumar::test
