#include "xmlarchive/protected_text.h"

#include "fixtures.h"

namespace vellumar::test {
namespace {

std::wstring ProtectedXml(std::wstring_view text, IUnknown* context = nullptr,
                          const ScrambleTable& table = kDefaultScrambleTable) {
  return Written([&](const TargetElement& target) { WriteProtectedTextProperty(target, L"P", text, context, table); });
}

std::wstring Read(const std::wstring& xml, const ScrambleTable& table = kDefaultScrambleTable) {
  return std::wstring(ReadProtectedTextProperty(Holding(xml), L"P", table).view());
}

TEST(ByteArrayText, DecodesWhatItEncodesAtEveryLength) {
  std::string bytes;
  for (int length = 1; length <= 300; ++length) {
    bytes += static_cast<char>(length * 7);
    const std::string text = EncodeByteArrayText(bytes);
    ASSERT_EQ(text.size(), 5 + (length + 2) / 3 * 4u);
    ASSERT_EQ(DecodeByteArrayText(text), bytes);
  }
}

TEST(ByteArrayText, ReadsTheOlderSchemePackedOrRaw) {
  const std::string older = ScrambleBytes("secret", ByteArrayTextScheme::kOlder, kDefaultScrambleTable);
  EXPECT_NE('z' + PackBytesAsText(older), EncodeByteArrayText("secret"));
  EXPECT_EQ(DecodeByteArrayText(PackBytesAsText(older)), "secret");
  EXPECT_EQ(DecodeByteArrayText(older), "secret");
}

TEST(ByteArrayText, RefusesDamagedTextAndWhatItsHeaderCannotCount) {
  const std::string whole = EncodeByteArrayText("secret");
  for (const std::string& text : {whole.substr(0, 1), whole.substr(0, 9), whole + "AAAA", whole.substr(0, 12) + '!'}) {
    EXPECT_EQ(Raised([&] { DecodeByteArrayText(text); }), HRESULT_FROM_WIN32(ERROR_INVALID_DATA)) << text;
  }
  EXPECT_EQ(Raised([] { PackBytesAsText(std::string(1 << 24, 'x')); }), E_INVALIDARG);
}

TEST(ProtectedText, KeepsItsSavedForm) {
  const std::wstring xml = LR"(<P EncrAlgo="KV8-EncryptPasswordDB">zAAAG4MwXv7vQ</P>)";
  EXPECT_EQ(ProtectedXml(L"secret"), xml);
  EXPECT_EQ(Read(xml), L"secret");
}

TEST(ProtectedText, NeedsTheTableThatWroteIt) {
  constexpr ScrambleTable kOwn = {1, 2, 3};
  const std::wstring xml = ProtectedXml(L"gr\u00fcn", nullptr, kOwn);
  EXPECT_EQ(Read(xml, kOwn), L"gr\u00fcn");
  EXPECT_NE(Read(xml), L"gr\u00fcn");
}

TEST(ProtectedText, MayBeEmpty) {
  EXPECT_EQ(Read(ProtectedXml(L"")), L"");
  EXPECT_TRUE(ProtectedXml(L"").starts_with(L"<P EncrAlgo="));
  EXPECT_EQ(ProtectedXml(L"", SerializationContext::New(qnSerializationLeaveOutEmpty).Get()), L"");
  EXPECT_EQ(Read(L""), L"");
}

TEST(ProtectedText, IsRefusedWhereTheCodePageWouldChangeIt) {
  ASSERT_EQ(GetACP(), 1252u);
  // The second has a look-alike in the code page.
  for (const wchar_t* text : {L"\u65e5", L"\u0100"}) {
    EXPECT_EQ(Raised([&] { ProtectedXml(text); }), HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
  }
}

}  // namespace
}  // namespace vellumar::test
