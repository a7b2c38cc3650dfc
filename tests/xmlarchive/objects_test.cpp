/*
 * Tests how single objects are written as XML elements and made again from them, including
 * identifiers, versions, content kept elsewhere and the choice of a class by name. PropertyXml and
 * ReadProperty wrap one property called P, and most tests compare its XML or the object it yields.
 * A SerializationContext carries state from one object to the next, so the tests pass the same
 * context on when they want that effect and a new one when they do not. PropertyBagClass adds a
 * registered class object to observe how long it is held.
 */
#include "xmlarchive/objects.h"

#include <optional>
#include <thread>

#include "fixtures.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;

std::wstring PropertyXml(IQNPersistXml* object, IUnknown* context) {
  return Written([&](const TargetElement& target) { WriteObjectProperty(target, L"P", object, context); });
}

ComPtr<IQNPersistXml> ReadProperty(const std::wstring& xml, IUnknown* context, IQNObjectFactory* factory = nullptr) {
  return ReadObjectProperty(Holding(xml), L"P", factory, context);
}

TEST(Objects, CarryTypeAndVersionAndWithAContextAnIdentifier) {
  const auto link = Link::New(1, Link::New(2).Get());
  EXPECT_EQ(PropertyXml(link.Get(), nullptr),
            LR"(<P xsi:type="Link" version="2"><N>1</N><Next xsi:type="Link" version="2"><N>2</N></Next></P>)");

  // With this option the nested link omits its version, because the outer one has already brought
  // the context to 2. Identifiers are numbered in the order of writing.
  const auto context = SerializationContext::New(qnSerializationVersionWhereDifferent);
  EXPECT_EQ(PropertyXml(link.Get(), context.Get()),
            LR"(<P xsi:type="Link" id="1" version="2"><N>1</N><Next xsi:type="Link" id="2"><N>2</N></Next></P>)");
  EXPECT_THAT(context->recorded, ElementsAre());
}

TEST(Objects, HeaderFollowsTheContextsVersion) {
  constexpr long kWhereDifferent = qnSerializationVersionWhereDifferent;
  // Each row gives the context's version before and after the header for "2b". Without the option
  // it is always written and becomes the context's version. With the option, "2B" counts as equal
  // and nothing is written; a differing "1" causes writing but stays in the context, whereas an
  // empty version is filled in.
  const struct {
    long options;
    const wchar_t* before;
    bool written;
    const wchar_t* after;
  } cases[] = {{0, L"2b", true, L"2b"},
               {0, L"1", true, L"2b"},
               {kWhereDifferent, L"", true, L"2b"},
               {kWhereDifferent, L"2B", false, L"2B"},
               {kWhereDifferent, L"1", true, L"1"}};
  for (const auto& c : cases) {
    // The distance from the start of the array is the row number, which names the failing case.
    SCOPED_TRACE(&c - cases);
    const auto context = SerializationContext::New(c.options);
    context->version = c.before;
    const auto element = NewElement();
    WriteObjectHeader(TargetElement(element.Get()), context.Get(), L"2b");
    EXPECT_EQ(XmlOf(element).ends_with(LR"( version="2b"/>)"), c.written);
    EXPECT_EQ(context->version, c.after);
  }
}

TEST(Objects, FactoryIsToldTheElementsVersionElseTheContexts) {
  const auto factory = Link::Factory();
  const auto context = SerializationContext::New();
  const auto read = [&](const std::wstring& attribute, IUnknown* with) {
    ReadProperty(L"<P xsi:type='Link' " + attribute + L"/>", with, factory.Get());
  };
  read(L"", nullptr);
  read(L"", SerializationContext::New().Get());
  // The last three reads share one context. The first version it meets, 7, stays: 8 applies to its
  // own element only, and the empty attribute falls back to 7.
  read(L"version='7'", context.Get());
  read(L"version='8'", context.Get());
  read(L"version=''", context.Get());
  EXPECT_THAT(factory->requests, ElementsAre(L"Link/", L"Link/2", L"Link/7", L"Link/8", L"Link/7"));
}

TEST(Objects, NullIsAnEmptyElementOrNone) {
  EXPECT_EQ(PropertyXml(nullptr, nullptr), L"<P/>");
  EXPECT_EQ(PropertyXml(nullptr, SerializationContext::New(qnSerializationLeaveOutEmpty).Get()), L"");
  // The third element has identifiers that this new context does not know, and no type. It yields
  // null, and its child N does not turn it into an object.
  for (const wchar_t* xml : {L"", L"<P/>", L"<P id='5' content-id='6'><N>1</N></P>"}) {
    EXPECT_FALSE(ReadProperty(xml, LinkContext().Get()));
  }
}

TEST(Objects, LoadFromTheVeryElementTheyWereSavedInto) {
  // Loads from the DOM nodes themselves, with no text parsed in between, so the type attribute
  // must be readable just as it was written.
  const auto element = SaveToElement(Link::New(1, Link::New(2).Get()).Get());
  const auto loaded = Link::New(0);
  Ok(loaded->Load(element.Get(), LinkContext().Get()));
  EXPECT_EQ(Link::From(loaded->next).number, 2);
}

TEST(Objects, KnownIdentifierResolvesEvenFromInsideTheObject) {
  const auto context = LinkContext();
  // The outer object must be registered under 4 before its contents are loaded. The inner element
  // then resolves to it, and its own N of 2 is ignored.
  const auto object = ReadProperty(
      L"<P xsi:type='Link' id='4'><N>1</N><Next xsi:type='Link' id='4'><N>2</N></Next></P>", context.Get());
  Link& link = Link::From(object);
  EXPECT_EQ(link.next.Get(), object.Get());
  EXPECT_EQ(link.number, 1);
  EXPECT_THAT(context->recorded, ElementsAre(4));
  // The link refers to itself and would never be released unless this reference is dropped.
  link.next = nullptr;
}

TEST(Objects, ContentKeptElsewhereIsOnlyANumber) {
  const auto kept = Link::New(2);
  const auto saving = SerializationContext::New(qnSerializationContentIds);
  // The saved element holds the content number 9 in place of the object's own data. Only the outer
  // object is recorded, and loading needs a context with the same object under 9.
  saving->content[9] = kept;
  const std::wstring xml = PropertyXml(Link::New(1, kept.Get()).Get(), saving.Get());
  EXPECT_EQ(xml, LR"(<P xsi:type="Link" id="1" version="2"><N>1</N><Next xsi:type="Link" id="2" content-id="9"/></P>)");
  EXPECT_THAT(saving->recorded, ElementsAre(1));

  const auto loading = LinkContext();
  loading->content[9] = kept;
  EXPECT_TRUE(IsSameObject(Link::From(ReadProperty(xml, loading.Get())).next.Get(), kept.Get()));
}

TEST(Objects, FailuresReachTheOutermostCaller) {
  const auto broken = Link::New(2);
  broken->save_result = E_ABORT;
  const auto element = NewElement();
  // The inner failure is raised as an exception and turned back into an HRESULT by the outer Save.
  // N was written before it and remains, but no half-written Next is left in the element.
  EXPECT_EQ(Link::New(1, broken.Get())->Save(element.Get(), TRUE, nullptr), E_ABORT);
  EXPECT_EQ(InnerXml(element), L"<N>1</N>");

  // Identifiers and numbers that do not parse raise an error; they are not taken as zero or as
  // missing.
  for (const wchar_t* xml : {L"<P id='x'/>", L"<P content-id='x'/>", L"<P xsi:type='Link'><N>x</N></P>"}) {
    EXPECT_EQ(Raised([&] { ReadProperty(xml, LinkContext().Get()); }), DISP_E_TYPEMISMATCH);
  }
}

TEST(Objects, FactoryArgumentComesFirstAndTheRegistryLast) {
  const std::wstring border = L"<P xsi:type='QuillonReports.RuntimeBorder'/>";
  const auto context = SerializationContext::New();
  // This factory makes a Link for whatever name it is asked, so the missing border interface
  // proves that the context's factory came before the registry.
  context->factory = ObjectFactory::New([](const std::wstring&) { return As<IUnknown>(Link::New(0)); });
  EXPECT_FALSE(As<IVQNRuntimeBorder>(ReadProperty(border, context.Get())));

  const auto declining = Link::Factory();
  // The argument's factory declines with null, and the border then comes from the registry. The
  // context's factory would have made a Link, so an argument replaces it and is not merely asked
  // first.
  EXPECT_TRUE(As<IVQNRuntimeBorder>(ReadProperty(border, context.Get(), declining.Get())));
  declining->refusal = E_ACCESSDENIED;
  // A failure from the factory is raised, unlike a null answer, which lets the search go on.
  EXPECT_EQ(Raised([&] { ReadProperty(border, nullptr, declining.Get()); }), E_ACCESSDENIED);
}

HRESULT CreateByName(const wchar_t* type_name) {
  ComPtr<IUnknown> object;
  return Raised([&] { CreateObjectByTypeName(type_name, IID_PPV_ARGS(object.GetAddressOf())); });
}

TEST(Objects, DocumentCannotNameAForeignClass) {
  CLSID clsid;
  // Makes sure that such a class is registered on this machine, so the refusal below comes from
  // the name and not from a missing class.
  ASSERT_EQ(CLSIDFromProgID(L"Shell.Explorer.2", &clsid), S_OK);
  EXPECT_EQ(CreateByName(L"Shell.Explorer"), CO_E_CLASSSTRING);
  EXPECT_EQ(CreateByName(L""), CO_E_CLASSSTRING);
  EXPECT_EQ(CreateByName(L"QuillonReports.NoSuchClass"), CO_E_CLASSSTRING);
  EXPECT_EQ(CreateByName(L"QUILLONREPORTS.runtimeborder"), S_OK);
  // Null is an invalid argument, while the empty string above is an invalid class name.
  EXPECT_EQ(CreateByName(nullptr), E_INVALIDARG);
}

// Serves the property bag's fixed class identifier, and counts how often it is fetched.
class PropertyBagClass : public testing::Test {
 protected:
  struct Factory : Implements<IClassFactory> {
    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) override {
      return Link::New(0)->QueryInterface(iid, out);
    }
    STDMETHODIMP LockServer(BOOL lock) override {
      // The conditional selects which counter to increment. The tests read locks as fetches of the
      // class object and unlocks as its release.
      ++(lock ? locks : unlocks);
      return S_OK;
    }

    int locks = 0;
    int unlocks = 0;
  };

  void SetUp() override {
    CLSID clsid;
    Ok(CLSIDFromString(L"{76C63C71-7D74-47D6-8915-BED0EF8FB456}", &clsid));
    // Registered anew for each test and revoked in TearDown, so the counters start from zero with
    // a new factory.
    Ok(CoRegisterClassObject(clsid, factory_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
  }
  void TearDown() override { CoRevokeClassObject(cookie_); }

  static constexpr wchar_t kName[] = L"QuillonReports.PropertyBag";
  const ComPtr<Factory> factory_ = Make<Factory>();
  DWORD cookie_ = 0;
};

TEST_F(PropertyBagClass, IsChosenByItsExactPrefixAndItsNameInAnyCase) {
  EXPECT_EQ(CreateByName(L"QuillonReports.propertyBAG"), S_OK);
  // Other names accept the prefix in any case, but the fixed identifier is reached only by the
  // exact prefix. This spelling goes the ordinary way and finds no class.
  EXPECT_EQ(CreateByName(L"quillonreports.PropertyBag"), CO_E_CLASSSTRING);
}

TEST_F(PropertyBagClass, IsFetchedOnceWhileAnyScopeOfTheThreadLives) {
  // Optionals allow the scopes to overlap and end in a chosen order: first ends while second is
  // still alive, so the class object must outlast the scope that was open when it was fetched.
  std::optional<LoadScope> first(std::in_place);
  Ok(CreateByName(kName));
  std::optional<LoadScope> second(std::in_place);
  first.reset();
  Ok(CreateByName(kName));
  EXPECT_EQ(factory_->locks, 1);
  EXPECT_EQ(factory_->unlocks, 0);

  second.reset();
  EXPECT_EQ(factory_->unlocks, 1);
  // No scope is alive now, so this call fetches the class object again and the count becomes 2.
  Ok(CreateByName(kName));
  EXPECT_EQ(factory_->locks, 2);
}

TEST_F(PropertyBagClass, IsNotHandedToAnotherApartment) {
  if (IsEmulated()) GTEST_SKIP() << "needs several threads";
  // Keeps the class object held on this thread while the other one asks for it.
  const LoadScope scope;
  Ok(CreateByName(kName));
  std::thread([] {
    // Joining the multithreaded apartment puts the new thread outside the one where the factory
    // was registered, so the class is not found there.
    Ok(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    EXPECT_EQ(CreateByName(kName), REGDB_E_CLASSNOTREG);
    CoUninitialize();
  }).join();
}

TEST(InterfaceMap, IsCopiedInOrder) {
  const IID* const map[] = {&IID_IDispatch, &IID_IStream};
  ULONG count = 0;
  IID* ids = nullptr;
  Ok(CopyInterfaceMapIIDs(map, &count, &ids));
  // The caller owns the returned array. Taking it over here frees it at the end and leaves ids
  // available for the next call.
  const TaskMemory<IID> owner(ids);
  EXPECT_THAT(std::vector(ids, ids + count), ElementsAre(IID_IDispatch, IID_IStream));

  // An empty map succeeds with a count of 0 and a null array, so callers must not take the null
  // for a failure.
  EXPECT_EQ(CopyInterfaceMapIIDs({}, &count, &ids), S_OK);
  EXPECT_TRUE(count == 0 && !ids);
  EXPECT_EQ(CopyInterfaceMapIIDs(map, nullptr, &ids), E_POINTER);
}

}  // namespace
}  // namespace vellumar::test
