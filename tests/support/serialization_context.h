#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "com/implements.h"
#include "shared/lib/com_ptr.h"
#include "vellumar_internal.h"

namespace vellumar::test {

// A caller's serialisation context, for one save or one load. Objects get the identifiers 1, 2, ... as they are met.
class SerializationContext : public Implements<IQNSerializationContext> {
 public:
  // Any of the qnSerialization bits.
  static ComPtr<SerializationContext> New(long options = 0);

  long options = 0;
  HRESULT options_result = S_OK;
  std::wstring version;
  ComPtr<IQNObjectFactory> factory;
  // The objects whose content is kept elsewhere, by content identifier.
  std::map<long, ComPtr<IUnknown>> content;
  // The objects met while saving or registered while loading, by identifier.
  std::map<long, ComPtr<IUnknown>> objects;
  // The identifiers given to RecordObject, in order.
  std::vector<long> recorded;

  STDMETHODIMP GetObjectId(IQNPersistXml* object, long* id) override;
  STDMETHODIMP FindObjectById(long id, IUnknown** object) override;
  STDMETHODIMP RegisterObject(long id, IUnknown* object) override;
  STDMETHODIMP GetOptions(long* value) override;
  STDMETHODIMP GetObjectFactory(IQNObjectFactory** value) override;
  STDMETHODIMP GetContentId(IUnknown* object, long* content_id) override;
  STDMETHODIMP FindObjectByContentId(long content_id, IUnknown** object) override;
  STDMETHODIMP RecordObject(long id, IUnknown* object) override;
  STDMETHODIMP GetVersion(BSTR* value) override;
  STDMETHODIMP PutVersion(BSTR value) override;

 private:
  // Fails the test: the archive has no business with the other operations.
  static HRESULT Unexpected();

  STDMETHODIMP Reserved3() override { return Unexpected(); }
  STDMETHODIMP Reserved7() override { return Unexpected(); }
  STDMETHODIMP Reserved8() override { return Unexpected(); }
  STDMETHODIMP Reserved9() override { return Unexpected(); }
  STDMETHODIMP Reserved10() override { return Unexpected(); }
  STDMETHODIMP Reserved11() override { return Unexpected(); }
  STDMETHODIMP Reserved12() override { return Unexpected(); }
  STDMETHODIMP Reserved13() override { return Unexpected(); }
  STDMETHODIMP Reserved14() override { return Unexpected(); }
  STDMETHODIMP Reserved15() override { return Unexpected(); }
  STDMETHODIMP Reserved16() override { return Unexpected(); }
  STDMETHODIMP Reserved17() override { return Unexpected(); }
  STDMETHODIMP Reserved18() override { return Unexpected(); }
  STDMETHODIMP Reserved20() override { return Unexpected(); }
  STDMETHODIMP Reserved21() override { return Unexpected(); }
};

// A caller's object factory. Where `make` gives null for a type name, it answers `refusal`.
class ObjectFactory : public Implements<IQNObjectFactory> {
 public:
  using Maker = std::function<ComPtr<IUnknown>(const std::wstring& type_name)>;

  static ComPtr<ObjectFactory> New(Maker make);

  Maker make;
  HRESULT refusal = CLASS_E_CLASSNOTAVAILABLE;
  // What was asked for, in order, each as "type name/version".
  std::vector<std::wstring> requests;

  STDMETHODIMP CreateObject(BSTR type_name, BSTR version, REFIID iid, void** object) override;
};

}  // namespace vellumar::test
