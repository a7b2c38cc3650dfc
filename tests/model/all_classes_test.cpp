// What every class of the product has in common as a COM class.

#include <olectl.h>

#include <span>

#include "support/type_browser.h"

namespace vellumar::test {
namespace {

ComPtr<IUnknown> Ask(const ComPtr<IUnknown>& object, REFIID iid) {
  ComPtr<IUnknown> answer;
  object->QueryInterface(iid, reinterpret_cast<void**>(answer.GetAddressOf()));
  return answer;
}

// An outer object that only counts what is delegated to it.
struct Outer : IUnknown {
  STDMETHODIMP QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_ABORT;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
  STDMETHODIMP_(ULONG) Release() override { return --references; }

  ULONG references = 0;
};

TEST(AllClasses, AreCreatedByProgIdAndHaveTypeInformation) {
  EXPECT_EQ(ProductClasses().size(), 64u);
  for (const Class& of : ProductClasses()) {
    SCOPED_TRACE(testing::PrintToString(of.name));
    for (const std::wstring& prog_id : {of.ProgId(), of.ProgId() + L".2"}) {
      CLSID clsid;
      Ok(CLSIDFromProgID(prog_id.c_str(), &clsid));
      EXPECT_EQ(clsid, of.clsid);
    }
    const ComPtr<IDispatch> object = of.New();
    EXPECT_TRUE(IsSameObject(Ask(object, of.main_interface).Get(), object.Get()));
    ComPtr<ITypeInfo> type;
    EXPECT_EQ(object->GetTypeInfo(0, LOCALE_NEUTRAL, &type), S_OK);
  }
}

TEST(AllClasses, AreAggregatedExceptGridContent) {
  for (const Class& of : ProductClasses()) {
    SCOPED_TRACE(testing::PrintToString(of.name));
    Outer outer;
    ComPtr<IDispatch> refused;
    EXPECT_EQ(CoCreateInstance(of.clsid, &outer, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&refused)), CLASS_E_NOAGGREGATION);

    ComPtr<IUnknown> inner;
    const HRESULT result = CoCreateInstance(of.clsid, &outer, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&inner));
    ASSERT_EQ(result, of.clsid == CLSID_QNGridContent ? CLASS_E_NOAGGREGATION : S_OK);
    if (!inner) continue;
    EXPECT_EQ(Ask(inner, IID_IUnknown).Get(), inner.Get());
    for (REFIID iid : {of.main_interface, IID_IQNCloneable, IID_IQNPersistXml, IID_ISupportErrorInfo}) {
      const ComPtr<IUnknown> part = Ask(inner, iid);
      if (!part) continue;
      void* unused;
      EXPECT_EQ(part->QueryInterface(IID_IUnknown, &unused), E_ABORT);
      EXPECT_EQ(outer.references, 1u);
    }
    EXPECT_EQ(outer.references, 0u);
    EXPECT_EQ(inner.Reset(), 0u);
  }
}

TEST(AllClasses, ThatPersistNameThemselvesAndAnswerWhatTheyList) {
  for (const Class& of : ProductClasses()) {
    SCOPED_TRACE(testing::PrintToString(of.name));
    const auto object = As<IQNPersistXml>(of.New());
    if (!object) continue;
    EXPECT_EQ(Get(object, &IQNPersistXml::GetClassName), of.ProgId());
    EXPECT_EQ(Get(object, &IQNPersistXml::QueryPersistFlag), 1);

    ULONG count;
    IID* ids;
    Ok(object->GetInterfaceIDs(&count, &ids));
    const TaskMemory<IID> owner(ids);
    EXPECT_EQ(ids[0], of.main_interface);
    for (const IID& iid : std::span(ids, count)) {
      EXPECT_NE(iid, IID_IQNCloneable);
      EXPECT_TRUE(IsSameObject(Ask(object, iid).Get(), object.Get()));
    }
  }
}

TEST(AllClasses, VouchForTheirMainInterfaceAndHaveNoConnectionPoints) {
  for (const Class& of : ProductClasses()) {
    SCOPED_TRACE(testing::PrintToString(of.name));
    const ComPtr<IDispatch> object = of.New();
    if (const auto errors = As<ISupportErrorInfo>(object)) {
      EXPECT_EQ(errors->InterfaceSupportsErrorInfo(of.main_interface), S_OK);
      EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    }
    if (const auto container = As<IConnectionPointContainer>(object)) {
      ComPtr<IConnectionPoint> point;
      EXPECT_EQ(container->FindConnectionPoint(of.main_interface, &point), CONNECT_E_NOCONNECTION);
      EXPECT_EQ(Get(container, &IConnectionPointContainer::EnumConnectionPoints)->Next(1, &point, nullptr), S_FALSE);
    }
  }
}

}  // namespace
}  // namespace vellumar::test
