/*
 * Checks how failures travel across COM boundaries. A boundary turns an exception into an HRESULT
 * and leaves the error object on the calling thread; CheckHResultAt picks that object up, adds its
 * own place and throws again. Innermost and Middle build such a stack, Raised catches what comes
 * out of it, and Chain flattens it for the matchers. Other tests bring in foreign error objects, a
 * failing factory and scarce memory, or look at nesting, message texts and collections. The
 * thread's error object and COM's registrations are shared state, so what one test sets must be
 * consumed or undone before the next.
 */
#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/helpers.h"
#include "shared/lib/error_object.h"
#include "shared/lib/ku_error_messages.h"
#include "shared/lib/nesting.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Must equal the path that the throwing functions record for their callers here; the ring test
// below repeats it as a literal.
constexpr wchar_t kThisFile[] = L"tests/runtime/error_test.cpp";
constexpr wchar_t kThisModule[] = L"runtime_test.exe";

// FieldsAre matches by position, so the order of these fields is the order of the values in the
// expectations.
struct Link {
  HRESULT result;
  std::wstring description, source, file;
  long line;
};

// Null when the error carries only a standard object.
ComPtr<IQNErrorInfo> Extended(const _com_error& error) { return As<IQNErrorInfo>(ErrorObjectOf(error)); }

// The outermost level comes first. An error without an extended object gives an empty list, and a
// ring of inner errors would never end the loop.
std::vector<Link> Chain(const _com_error& error) {
  using I = IQNErrorInfo;
  std::vector<Link> chain;
  for (ComPtr<I> link = Extended(error); link; link = Get(link, &I::get_InnerError)) {
    chain.push_back({Get(link, &I::get_ErrorCode), Get(link, &I::get_Description), Get(link, &I::get_Source),
                     Get(link, &I::get_SourceFile), Get(link, &I::get_Line)});
  }
  return chain;
}

std::wstring Description(const _com_error& error) { return ReadErrorDetails(error).description.c_str(); }

// The toolchain's own reading of the system's texts, which differ from one system to the next.
std::wstring SystemText(HRESULT result) { return _com_error(result).ErrorMessage(); }

_com_error StandardError(HRESULT result) {
  ComPtr<ICreateErrorInfo> object;
  Ok(CreateErrorInfo(&object));
  Ok(object->SetDescription(Bstr(L"foreign").Get()));
  Ok(object->SetSource(Bstr(L"other.dll").Get()));
  Ok(object->SetHelpContext(42));
  // The _com_error takes over the reference, hence Detach; with Get the same reference would be
  // released twice.
  return _com_error(result, As<IErrorInfo>(object).Detach());
}

// Counts down to the throw in Innermost, so nothing may be inserted between here and there.
constexpr long kInnermostLine = __LINE__ + 2;
HRESULT Innermost() {
  return AtBoundary([] { ThrowErrorMessageAt(E_ACCESSDENIED, L"no way"); });
}

// The same fixed distance, here to the check inside Middle.
constexpr long kMiddleLine = __LINE__ + 2;
HRESULT Middle() {
  return AtBoundary([] { CheckHResultAt(Innermost()); });
}

TEST(Errors, EachLevelAddsItsPlaceToTheChain) {
  // The check has to stay directly below this declaration.
  const long line = __LINE__ + 1;
  const _com_error error = Raised([] { CheckHResultAt(Middle()); });
  const auto at = [](long line) { return FieldsAre(E_ACCESSDENIED, L"no way", kThisModule, kThisFile, line); };
  EXPECT_THAT(Chain(error), ElementsAre(at(line), at(kMiddleLine), at(kInnermostLine)));
  EXPECT_EQ(error.Error(), E_ACCESSDENIED);
  EXPECT_EQ(Description(error), L"no way");
  EXPECT_EQ(TakeErrorDescription(), L"");

  // An empty source location adds no level, so the very same object comes out.
  EXPECT_EQ(Extended(Raised([&] { ThrowComErrorAt(error, std::source_location()); })).Get(), Extended(error).Get());
  // Success codes, S_FALSE included, raise nothing, and Raised then answers S_OK.
  EXPECT_EQ(Raised([] { CheckHResultAt(S_FALSE); }).Error(), S_OK);
}

TEST(Errors, AStandardErrorObjectIsCopiedIntoTheChain) {
  const _com_error error = Raised([] { ThrowComErrorAt(StandardError(E_ABORT), L"record 3: foreign"); });
  // A standard object knows no file or line, so its copy in the chain holds an empty file and -1.
  EXPECT_THAT(Chain(error), ElementsAre(FieldsAre(E_ABORT, L"record 3: foreign", kThisModule, kThisFile, testing::_),
                                        FieldsAre(E_ABORT, L"foreign", L"other.dll", L"", -1)));
  EXPECT_EQ(Get(As<IErrorInfo>(Get(Extended(error), &IQNErrorInfo::get_InnerError)), &IErrorInfo::GetHelpContext), 42u);
}

TEST(Errors, AFailureWithoutAnErrorObjectIsDescribedByItsNumber) {
  // The toolchain words 0x8004FF01 as an offset from 0x80040200: 0xFF01 - 0x0200 = 0xFD01 = 64769.
  // 0x8FED000A lies outside that range and gets the general wording.
  const std::pair<HRESULT, std::wstring> cases[] = {
      {E_FAIL, SystemText(E_FAIL)}, {0x8004FF01, L"IDispatch error #64769"}, {0x8FED000A, L"Unknown error 0x8FED000A"}};
  for (const auto& [result, text] : cases) EXPECT_EQ(Description(Raised([&] { CheckHResultAt(result); })), text);
  EXPECT_EQ(GetSystemErrorMessage(LANG_USER_DEFAULT, 0x8004FF01).view(), L"Unknown error 0x8004FF01");
}

TEST(Errors, AMissingComponentIsNamedInPlaceOfTheThreadsError) {
  // Leaves an access error on the thread, which must neither join the new chain nor stay behind.
  Innermost();
  const _com_error error = Raised([] { ThrowComponentErrorAt(E_NOINTERFACE, L"ByteArray"); });
  EXPECT_THAT(Chain(error), ElementsAre(FieldsAre(E_NOINTERFACE, SystemText(E_NOINTERFACE) + L" - ByteArray",
                                                  kThisModule, kThisFile, testing::_)));
  EXPECT_EQ(TakeErrorDescription(), L"");
  EXPECT_EQ(Raised([] { ThrowComponentErrorAt(S_FALSE, L"ByteArray"); }).Error(), S_OK);
}

// The exception is taken by its own static type, so the throw raises exactly the type that the
// caller built.
template <Boundary kForm>
void ExpectReport(auto thrown, HRESULT result, const std::wstring& description) {
  EXPECT_EQ(AtBoundary<kForm>([&] { throw thrown; }), result);
  EXPECT_EQ(TakeErrorDescription(), description);
}

TEST(Errors, EveryFormOfBoundaryStopsEveryException) {
  using enum Boundary;
  ExpectReport<kReport>(std::bad_alloc(), E_OUTOFMEMORY, SystemText(E_OUTOFMEMORY));
  ExpectReport<kReport>(std::length_error(""), E_OUTOFMEMORY, SystemText(E_OUTOFMEMORY));
  ExpectReport<kReport>(7, E_UNEXPECTED, SystemText(E_UNEXPECTED));
  // The guarded form does not single out lack of memory, but it keeps the result of a COM error.
  ExpectReport<kGuarded>(std::bad_alloc(), E_UNEXPECTED, SystemText(E_UNEXPECTED));
  ExpectReport<kGuarded>(StandardError(E_ABORT), E_ABORT, L"foreign");
  // The quiet form answers the same results as the reporting one but leaves no error object on the
  // thread.
  ExpectReport<kQuiet>(StandardError(E_ABORT), E_ABORT, L"");
  ExpectReport<kQuiet>(std::bad_alloc(), E_OUTOFMEMORY, L"");

  // Puts an old error on the thread. An error without an object has to clear it, or the caller
  // would read "no way" for E_ABORT.
  Innermost();
  ExpectReport<kReport>(_com_error(E_ABORT), E_ABORT, L"");
}

// Raises its failure as the companions' own factory does when memory has run out.
struct FailingFactory : Implements<IClassFactory> {
  STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override {
    *object = nullptr;
    ++calls;
    // If this failure asked for an extended object in its turn, it would call back into this
    // method; the count in the test shows that it does not.
    return AtBoundary([] { ThrowErrorAt(E_OUTOFMEMORY); });
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

  int calls = 0;
};

TEST(Errors, WithoutTheExtendedClassTheStandardObjectIsUsed) {
  const auto factory = Make<FailingFactory>();
  DWORD cookie;
  // From here on, creating the extended class in this process ends up at the factory, until the
  // cookie is revoked.
  Ok(CoRegisterClassObject(CLSID_QNErrorInfo, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
  const _com_error error = Raised([] { CheckHResultAt(Middle()); });
  Ok(CoRevokeClassObject(cookie));

  // One attempt for each level: Innermost, Middle and the check in this test.
  EXPECT_EQ(factory->calls, 3);
  EXPECT_EQ(error.Error(), E_ACCESSDENIED);
  EXPECT_FALSE(Extended(error));
  EXPECT_EQ(Description(error), L"no way");
  EXPECT_EQ(ReadErrorDetails(error).source.view(), kThisModule);
  EXPECT_EQ(TakeErrorDescription(), L"");
}

// Refuses all task memory, and so every BSTR, after the first few blocks.
struct ScarceMemory : Implements<IMallocSpy> {
  // With blocks_left at 2, two requests pass (1, then 0); the third reaches -1, and the returned
  // zero makes the allocation fail. The count stays below zero, which tells the test that
  // something was refused.
  STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return --blocks_left < 0 ? 0 : size; }
  STDMETHODIMP_(void*) PostAlloc(void* block) override { return block; }
  STDMETHODIMP_(void*) PreFree(void* block, BOOL) override { return block; }
  STDMETHODIMP_(void) PostFree(BOOL) override {}
  // Resizing passes unchanged and uses up none of the allowance.
  STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** actual, BOOL) override {
    *actual = block;
    return size;
  }
  STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
  STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
  STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int answer) override { return answer; }
  STDMETHODIMP_(void) PreHeapMinimize() override {}
  STDMETHODIMP_(void) PostHeapMinimize() override {}

  int blocks_left = 0;
};

TEST(Errors, TheResultGetsThroughWhereverMemoryRunsOut) {
  if (!std::getenv("OANOCACHE")) GTEST_SKIP() << "strings come from a cache unless OANOCACHE=1 is set";
  const auto fail = [] {
    const HRESULT result = AtBoundary([] { ThrowComponentErrorAt(Middle(), L"ORVA"); });
    // Lets go of the error object, whose blocks would otherwise outlive the round and keep the spy
    // from being revoked cleanly.
    SetErrorInfo(0, nullptr);
    return result;
  };
  fail();  // Loads the companions.
  const auto memory = Make<ScarceMemory>();
  Ok(CoRegisterMallocSpy(memory.Get()));
  // Each round moves the first refusal one block further. If the call needs 5 blocks, round 5
  // leaves 0, nothing was refused and the loop ends. Round 0 is forced, because the count is not
  // yet negative before it.
  for (int blocks = 0; blocks == 0 || memory->blocks_left < 0; ++blocks) {
    memory->blocks_left = blocks;
    EXPECT_EQ(fail(), E_ACCESSDENIED) << blocks;
  }
  memory->blocks_left = INT_MAX;
  EXPECT_EQ(CoRevokeMallocSpy(), S_OK) << "a block has leaked";
}

void Descend(int levels) {
  // Lives until the deeper calls have returned, so n levels hold n guards at once.
  const NestingGuard guard;
  if (levels > 1) Descend(levels - 1);
}

TEST(Errors, NestingIsLimitedAndUnwinds) {
  EXPECT_EQ(Raised([] { Descend(kMaxNesting + 1); }).Error(), kNestedTooDeeply);
  // Passes only if the unwinding of the failed descent gave back its levels.
  EXPECT_EQ(Raised([] { Descend(kMaxNesting); }).Error(), S_OK);
}

TEST(ErrorMessages, ComeFromResourcesById) {
  const _com_error inner = Raised([] { ThrowErrorByIdAt(kGerman, E_ABORT, 1); });
  EXPECT_EQ(Description(inner), L"vom Satelliten");

  // Id 999 has no text and gets the general one; the error passed in becomes the inner link.
  const auto chain = Chain(Raised([&] { ThrowErrorByIdAt(kGerman, E_FAIL, 999, Extended(inner).Get()); }));
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0].description, L"Unknown Error");
  EXPECT_EQ(chain[1].result, E_ABORT);

  // With id 0 the text is the system's own for the result.
  const _com_error reported = MakeComError(SetErrorInfoByIdAt(LANG_USER_DEFAULT, E_FAIL, 0, &inner));
  EXPECT_EQ(ComposeErrorMessage(reported, 0).view(), SystemText(E_FAIL) + L": vom Satelliten");
}

TEST(ErrorMessages, AChainIsComposedOnceEvenIfItIsARing) {
  const long line = __LINE__ + 1;
  const _com_error error = Raised([] { ThrowComErrorAt(StandardError(E_ABORT), L"outer"); });
  const auto inner = Get(Extended(error), &IQNErrorInfo::get_InnerError);
  // Closes the ring: outer, foreign, outer again. Chain would run forever on it, while the
  // composer names each level once.
  Ok(inner->put_InnerError(Extended(error).Get()));
  EXPECT_EQ(ComposeErrorMessage(error, kWithResult).view(), L"outer 0x80004004: foreign 0x80004004");
  // The foreign level has no file, so no place follows its text.
  EXPECT_EQ(ComposeErrorMessage(error, kWithSourcePlace).view(),
            L"outer tests/runtime/error_test.cpp(" + std::to_wstring(line) + L"): foreign");
  // Opens the ring again, since counted objects that hold each other are never released.
  Ok(inner->put_InnerError(nullptr));
}

TEST(ErrorMessages, AnyErrorBecomesAnExtendedObjectAndBack) {
  const ComPtr<IQNErrorInfo> object = ToExtendedErrorInfo(StandardError(E_ABORT));
  const _com_error error = Raised([&] { RaiseErrorObject(object.Get()); });
  EXPECT_EQ(error.Error(), E_ABORT);
  // The conversion has written the number of the result into the description.
  EXPECT_THAT(Chain(error), ElementsAre(FieldsAre(E_ABORT, L"foreign 0x80004004", L"other.dll", L"", -1)));
  // An error that is already extended gives back its own object instead of a new wrapper.
  EXPECT_EQ(ToExtendedErrorInfo(error).Get(), object.Get());
  EXPECT_EQ(Raised([] { RaiseErrorObject(nullptr); }).Error(), E_FAIL);
}

// An extended error object that is also a collection of errors.
struct ErrorList : Implements<IQNErrorInfos> {
  // Aggregates the extended class with this object as the outer one. COM then allows only IUnknown
  // to be asked for, hence the type of the member.
  ErrorList() { Ok(CoCreateInstance(CLSID_QNErrorInfo, this, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&error))); }

  IUnknown* FindInterface(REFIID iid) noexcept override {
    // The temporary gives up its reference on return, so the pointer is uncounted; it stays good
    // while the member holds the inner object.
    return iid == __uuidof(IQNErrorInfo) ? As<IQNErrorInfo>(error).Get() : Implements::FindInterface(iid);
  }
  STDMETHODIMP get_Count(long* count) override {
    *count = static_cast<long>(entries.size());
    return S_OK;
  }
  STDMETHODIMP get_Item(long index, IQNErrorInfo** item) override { return entries.at(index).CopyTo(item); }

  ComPtr<IUnknown> error;
  std::vector<ComPtr<IQNErrorInfo>> entries;
};

TEST(ErrorMessages, TheFirstFailureOfACollectionIsFound) {
  const auto list = Make<ErrorList>();
  const auto error = As<IQNErrorInfo>(list);
  list->entries.push_back(ToExtendedErrorInfo(StandardError(S_FALSE)));
  // With nothing but successes in the list, the error itself is the answer.
  EXPECT_EQ(FindFailingError(error.Get()).Get(), error.Get());
  for (const HRESULT result : {E_ABORT, E_FAIL}) list->entries.push_back(ToExtendedErrorInfo(StandardError(result)));
  // Entry 0 is S_FALSE, so the first failure is entry 1, E_ABORT.
  EXPECT_EQ(FindFailingError(error.Get()).Get(), list->entries[1].Get());
}

}  // namespace
}  // namespace vellumar::test
