/*
 * Tests a byte array object as the holder of a SAFEARRAY, as an IStream and as base64 text in XML.
 * The helpers turn strings into VT_UI1 arrays and back, so that the tests can state bytes as text.
 * The stream and the holder are two interfaces of one object, so a change made through one shows
 * in the other.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "shared/lib/variant_util.h"
#include "support/client.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

using Holder = ComPtr<IByteArray>;

Variant ArrayOf(std::string_view bytes) { return MakeArrayFromBytes(VT_UI1, std::as_bytes(std::span(bytes))); }

Holder HolderOf(std::string_view bytes) {
  Holder holder = Create<IByteArray>(CLSID_ByteArray);
  Ok(holder->LoadFromSafeArray(ArrayOf(bytes).parray, VARIANT_FALSE));
  return holder;
}

std::string BytesOf(const Holder& holder) {
  const Variant array = Get(holder, &IByteArray::get_Bytes);
  // value() throws when there is no such view, so an array of another type fails the test.
  const auto bytes = ViewArray<char>(array, VT_UI1).value();
  return {bytes.begin(), bytes.end()};
}

std::string Read(const ComPtr<IStream>& stream, ULONG count) {
  std::string bytes(count, '\0');
  // `count` goes in as the request and comes back as the number read, which then trims the buffer.
  Ok(stream->Read(bytes.data(), count, &count));
  return bytes.substr(0, count);
}

TEST(ByteArray, CopiesAnArrayOrTakesItOver) {
  const Holder holder = HolderOf("");
  Variant kept = ArrayOf("kept");
  Ok(holder->LoadFromSafeArray(kept.parray, VARIANT_FALSE));
  *static_cast<char*>(kept.parray->pvData) = 'w';
  EXPECT_EQ(BytesOf(holder), "kept");

  // The holder is about to own this array, so the Variant must let go of it or it would be freed
  // twice.
  SAFEARRAY* const given = kept.Detach().parray;
  Ok(holder->LoadFromSafeArray(given, VARIANT_TRUE));
  *static_cast<char*>(given->pvData) = 's';
  // The array read "wept" by now. The late 's' shows through, so the holder uses this very array
  // and no copy.
  EXPECT_EQ(BytesOf(holder), "sept");

  const Variant numbers = MakeArray<long>(VT_I4, std::vector<long>{1});
  // A refused array stays with the caller, even with VARIANT_TRUE, and `numbers` still frees it.
  EXPECT_EQ(holder->LoadFromSafeArray(numbers.parray, VARIANT_TRUE), E_INVALIDARG);
  EXPECT_EQ(holder->put_Bytes(numbers), E_INVALIDARG);
  EXPECT_EQ(BytesOf(holder), "sept");
}

TEST(ByteArray, IsAReadOnlyStream) {
  const Holder holder = HolderOf("abcdef");
  const auto stream = As<IStream>(holder);
  EXPECT_EQ(Read(stream, 2), "ab");
  const auto clone = Get(stream, &IStream::Clone);
  EXPECT_EQ(Read(stream, 9), "cdef");
  // The clone was made at position 2 and keeps it while the original reads on to the end.
  EXPECT_EQ(Read(clone, 1), "c");

  Ok(stream->Seek({.QuadPart = -1}, STREAM_SEEK_END, nullptr));
  // From position 5 this would lead to -1. The refusal leaves the position alone, so "f" is still
  // next.
  EXPECT_EQ(stream->Seek({.QuadPart = -6}, STREAM_SEEK_CUR, nullptr), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(Read(stream, 9), "f");
  // Cut to 32 bits this position would be 0, and the read below would give "abcdef".
  Ok(stream->Seek({.QuadPart = 1LL << 32}, STREAM_SEEK_SET, nullptr));
  EXPECT_EQ(Read(stream, 9), "");
  EXPECT_EQ(stream->Write("x", 1, nullptr), STG_E_ACCESSDENIED);

  Ok(holder->put_Bytes(ArrayOf("new")));
  ComPtr<IStream> copy;
  Ok(CreateStreamOnHGlobal(nullptr, TRUE, &copy));
  // The position was far past the end, so copying all of "new" shows that put_Bytes goes back to
  // the start.
  Ok(stream->CopyTo(copy.Get(), {.QuadPart = ~0ULL}, nullptr, nullptr));
  Ok(copy->Seek({}, STREAM_SEEK_SET, nullptr));
  EXPECT_EQ(Read(copy, 9), "new");
}

TEST(ByteArray, ClonesComparesAndSurvivesXmlAtAnySize) {
  // Sizes 0 to 3 meet every length of base64 padding.
  for (const size_t size : {0, 1, 2, 3, 1'000'001}) {
    std::string bytes(size, '\0');
    // The step is odd, so all 256 byte values occur before the pattern repeats.
    std::ranges::generate(bytes, [n = 0]() mutable { return static_cast<char>(n += 37); });
    const Holder holder = HolderOf(bytes);
    EXPECT_TRUE(Equal(holder, CloneOf(holder)));
    EXPECT_FALSE(Equal(holder, HolderOf(bytes + '\0')));

    const Holder loaded = HolderOf("old");
    Ok(LoadFromXml(loaded.Get(), SaveToXml(holder.Get())));
    EXPECT_TRUE(BytesOf(loaded) == bytes) << size;
  }
  EXPECT_FALSE(Equal(HolderOf("ab"), HolderOf("ac")));
}

TEST(ByteArray, IsBase64InXml) {
  const Holder holder = HolderOf("\xFB\xFF\xBEpic.");
  EXPECT_EQ(Get(holder, &IByteArray::get_ClassName), L"QuillonReports.ByteArray");
  EXPECT_EQ(InnerXml(SaveToElement(holder.Get())), L"<Bytes>+/++cGljLg==</Bytes>");

  const auto load = [&](const std::wstring& text) {
    return LoadFromXml(holder.Get(), L"<Root><Bytes>" + text + L"</Bytes></Root>");
  };
  Ok(load(L"\n  Zm9v\n  YmE=\n"));
  // In order: an unfinished group, too much padding, data after padding, a foreign character, and
  // one whose low byte 0x39 is '9', which would pass if cut to a byte.
  for (const wchar_t* damaged : {L"Zm9", L"Zm9vY===", L"Zg==Zg==", L"Zm*v", L"Zm\u0139v"}) {
    EXPECT_EQ(load(damaged), HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
  }
  // None of the failed loads has touched the bytes of the good one.
  EXPECT_EQ(BytesOf(holder), "fooba");
}

}  // namespace
}  // namespace vellumar::test
