/*
 * Checks how a graphic object turns the stream given to put_ImageData into the holder that
 * get_ImageByteArray hands out. The holder is made from the stream when a read, clone, save or
 * comparison first needs it, and is then kept; a failed attempt keeps nothing. BytesOf reads a
 * picture that must be there, while TryRead gives the result code of a read that may fail.
 */
#include <shlwapi.h>

#include "com/implements.h"
#include "page/fixtures.h"
#include "support/substitute.h"

namespace vellumar::test {
namespace {

using Graphic = IVQNGraphicObjectInstance;

ComPtr<Graphic> Showing(const ComPtr<IStream>& stream) {
  const auto object = New<Graphic>(L"OleObjectInstance");
  Ok(object->put_ImageData(stream.Get()));
  return object;
}

ComPtr<IByteArray> HolderOf(const ComPtr<Graphic>& object) { return Get(object, &Graphic::get_ImageByteArray); }

std::string BytesOf(const ComPtr<Graphic>& object) {
  const Variant bytes = Get(HolderOf(object), &IByteArray::get_Bytes);
  return {static_cast<const char*>(bytes.parray->pvData), bytes.parray->rgsabound[0].cElements};
}

HRESULT TryRead(const ComPtr<Graphic>& object) {
  ComPtr<IByteArray> holder;
  return object->get_ImageByteArray(&holder);
}

// Unlike StreamOf, this gives a stream that doesn't lie over an HGLOBAL, which makes the picture
// unreadable although its bytes are there.
ComPtr<IStream> StreamOutsideGlobalMemory() {
  return Adopt(SHCreateMemStream(reinterpret_cast<const BYTE*>("abc"), 3));
}

TEST(Picture, IsReadFromTheWholeStreamOnce) {
  const auto object = Showing(StreamOf("first"));
  // Even this refused call reads the stream: the second one is set before the next read, yet the
  // bytes are still the first. Only clearing the holder makes the object read its current stream.
  EXPECT_EQ(object->get_ImageByteArray(nullptr), E_POINTER);
  Ok(object->put_ImageData(StreamOf("second").Get()));
  EXPECT_EQ(BytesOf(object), "first");
  EXPECT_EQ(HolderOf(object).Get(), HolderOf(object).Get());
  Ok(object->put_ImageByteArray(nullptr));
  EXPECT_EQ(BytesOf(object), "second");
}

TEST(Picture, ThatWasNeverReadIsClonedAndSaved) {
  for (const std::string& bytes : {std::string("a\0\xff", 3), std::string()}) {
    EXPECT_EQ(BytesOf(CloneOf(Showing(StreamOf(bytes)))), bytes);
    const auto loaded = Showing(nullptr);
    Ok(LoadFromXml(loaded.Get(), SaveToXml(Showing(StreamOf(bytes)).Get())));
    EXPECT_EQ(BytesOf(loaded), bytes);
  }
}

TEST(Picture, IsSharedByAShallowCloneWithoutItsStream) {
  const auto object = Showing(StreamOf("abc"));
  // The picture hasn't been read yet, so cloning has to read it; the clone shares the holder but
  // gets no stream.
  const auto shallow = CloneOf(object, false);
  EXPECT_EQ(HolderOf(shallow).Get(), HolderOf(object).Get());
  EXPECT_NE(HolderOf(CloneOf(object)).Get(), HolderOf(object).Get());
  EXPECT_EQ(Get(shallow, &Graphic::get_ImageData).Get(), nullptr);
}

TEST(Picture, ThatCannotBeReadFailsEveryTimeAndEverywhere) {
  const auto none = Showing(nullptr), unreadable = Showing(StreamOutsideGlobalMemory());
  for (const auto& object : {none, none, unreadable, unreadable}) {
    EXPECT_EQ(TryRead(object), E_NOTIMPL);
    EXPECT_NE(TakeErrorDescription(), L"");
  }
  ComPtr<ReportObject> clone;
  VARIANT_BOOL equal;
  // An unreadable picture fails all of these, from either side of a comparison, while an object
  // without a picture can be saved and compared.
  EXPECT_EQ(unreadable->Clone(VARIANT_FALSE, &clone), E_NOTIMPL);
  EXPECT_EQ(TrySave(unreadable.Get()), E_NOTIMPL);
  EXPECT_EQ(unreadable->Equals(none.Get(), &equal), E_NOTIMPL);
  EXPECT_EQ(none->Equals(unreadable.Get(), &equal), E_NOTIMPL);
}

// A holder that refuses every picture.
struct RefusingHolder : Implements<IByteArray> {
  STDMETHODIMP Clone(VARIANT_BOOL, IByteArray**) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IByteArray*, VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP Equals(IByteArray*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP get_Bytes(VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP put_Bytes(VARIANT) override { return E_NOTIMPL; }
  STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
  STDMETHODIMP LoadFromSafeArray(SAFEARRAY*, VARIANT_BOOL) override {
    ++loads;
    return E_INVALIDARG;
  }

  int loads = 0;
};

TEST(Picture, WhoseHolderCannotBeMadeOrFilledIsTriedAgain) {
  const auto object = Showing(StreamOf("abc"));
  {
    const Substitute absent(CLSID_ByteArray, [] { return ComPtr<IUnknown>(); });
    EXPECT_EQ(TryRead(object), E_ACCESSDENIED);
    EXPECT_THAT(TakeErrorDescription(), testing::EndsWith(L" - ByteArray"));
  }
  {
    const auto refusing = Make<RefusingHolder>();
    const Substitute substitute(CLSID_ByteArray, refusing->GetThis());
    EXPECT_EQ(TryRead(object), E_INVALIDARG);
    EXPECT_EQ(TryRead(object), E_INVALIDARG);
    // Two loads for two reads: a holder that couldn't be filled is dropped.
    EXPECT_EQ(refusing->loads, 2);
  }
  // Neither failure has used up the stream, so the read succeeds once the substitutes are gone.
  EXPECT_EQ(BytesOf(object), "abc");
}

TEST(Picture, IsGoneAfterACopyOrLoadWithoutOne) {
  const auto copied = Showing(StreamOf("old")), loaded = Showing(StreamOf("old"));
  // The old picture hasn't been read yet, so the copy and the load must drop the stream as well.
  Ok(Showing(nullptr)->CopyTo(copied.Get(), VARIANT_TRUE));
  Ok(LoadFromXml(loaded.Get(), SaveToXml(Showing(nullptr).Get())));
  EXPECT_EQ(TryRead(copied), E_NOTIMPL);
  EXPECT_EQ(TryRead(loaded), E_NOTIMPL);
}

TEST(Picture, ComparesByItsBytesOrItsAbsence) {
  const ComPtr<IStream> streams[] = {nullptr, StreamOf(""), StreamOf("abc"), StreamOf("abd")};
  for (size_t a = 0; a < std::size(streams); ++a) {
    for (size_t b = 0; b < std::size(streams); ++b) {
      // Of the sixteen pairs only the four with the same index are equal, so an absent picture
      // differs from an empty one.
      EXPECT_EQ(Equal(Showing(streams[a]), Showing(streams[b])), a == b) << a << " with " << b;
      // Reading an absent picture sets an error description, and a comparison must not leave one
      // behind.
      EXPECT_EQ(TakeErrorDescription(), L"");
    }
  }
}

}  // namespace
}  // namespace vellumar::test
