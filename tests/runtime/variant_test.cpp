#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/helpers.h"
#include "shared/lib/fixed_date.h"
#include "shared/lib/nesting.h"
#include "shared/lib/variant_text.h"
#include "shared/lib/variant_util.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;
using testing::Optional;

// A VARIANT that owns nothing. The bytes beside the value are dirty, as they are in a caller's.
template <class T>
VARIANT Of(int type, T value) {
  VARIANT variant{};
  variant.vt = static_cast<VARTYPE>(type);
  static BYTE dirt = 0;
  std::memset(&variant.llVal, ++dirt, sizeof variant.llVal);
  std::memcpy(&variant.llVal, &value, sizeof value);
  return variant;
}

VARIANT Text(const wchar_t* text) { return Of(VT_BSTR, text); }

VARIANT Decimal(double number) {
  VARIANT variant{};
  Ok(VarDecFromR8(number, &variant.decVal));
  variant.vt = VT_DECIMAL;
  return variant;
}

Variant Longs(std::vector<long> elements) { return MakeArray<long>(VT_I4, elements); }

Variant Zeros(VARTYPE type, std::vector<SAFEARRAYBOUND> bounds) {
  return Variant(SafeArray(SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data())), type);
}

Variant Wrapped(const VARIANT& element) {
  Variant array = Zeros(VT_VARIANT, {{1, 0}});
  long index = 0;
  Ok(SafeArrayPutElement(array.parray, &index, const_cast<VARIANT*>(&element)));
  return array;
}

void ExpectEquality(const VARIANT& a, const VARIANT& b, bool equal,
                    std::source_location where = std::source_location::current()) {
  EXPECT_EQ(VariantEquals(a, b), equal) << "line " << where.line();
  EXPECT_EQ(VariantEquals(b, a), equal) << "line " << where.line();
}

TEST(VariantEquals, ComparesPlainValues) {
  ExpectEquality(Of(VT_EMPTY, 1), Of(VT_EMPTY, 2), true);
  ExpectEquality(Of(VT_EMPTY, 0), Of(VT_NULL, 0), false);
  ExpectEquality(Of(VT_EMPTY, 0), Of(VT_I4, 0), false);
  ExpectEquality(Of<short>(VT_I2, 5), Of<short>(VT_I2, 5), true);
  ExpectEquality(Of<short>(VT_I2, 5), Of(VT_R8, 5.0), true);
  ExpectEquality(Of<char>(VT_I1, -1), Of<char>(VT_UI1, -1), false);
  ExpectEquality(Of(VT_I4, -1), Of(VT_UI4, -1), false);
  ExpectEquality(Of(VT_I4, -1), Of(VT_BOOL, VARIANT_TRUE), false);
  ExpectEquality(Of(VT_I4, 1), Of(VT_INT, 1), false);
  ExpectEquality(Of<short>(VT_BOOL, 1), Of(VT_BOOL, VARIANT_TRUE), false);
  ExpectEquality(Of(VT_R8, 0.0), Of(VT_R8, -0.0), true);
  ExpectEquality(Of(VT_R4, 2.5f), Decimal(2.5), true);
  ExpectEquality(Decimal(2.5), Decimal(-2.5), false);
  ExpectEquality(Of(VT_CY, 1LL << 40), Of(VT_CY, 1LL << 41), false);
  ExpectEquality(Of(VT_I8, 1LL), Of(VT_I8, 1LL), false);
  ExpectEquality(Text(L"a"), Variant(Bstr(L"a")), true);
  ExpectEquality(Text(L"a"), Text(L"A"), false);
  ExpectEquality(Text(nullptr), Text(L""), false);
}

TEST(VariantEquals, FollowsReferences) {
  int seven = 7, eight = 8;
  VARIANT reference = Of(VT_BYREF | VT_I4, &seven), decimal = Decimal(7);
  ExpectEquality(reference, Of(VT_I4, 7), true);
  ExpectEquality(Of(VT_BYREF | VT_VARIANT, &reference), Of(VT_BYREF | VT_DECIMAL, &decimal.decVal), true);
  ExpectEquality(Of(VT_BYREF | VT_INT, &seven), Of(VT_BYREF | VT_INT, &eight), false);
  ExpectEquality(Of(VT_BYREF | VT_I4, nullptr), Variant(), true);
  reference = Of(VT_BYREF | VT_VARIANT, &reference);
  ExpectEquality(reference, Variant(), true);
}

TEST(VariantEquals, ComparesArraysByElement) {
  Variant shifted = Longs({0, 2, 1});
  shifted.parray->rgsabound[0].lLbound = 5;
  ExpectEquality(Longs({0, 2, 1}), Of(VT_BYREF | VT_ARRAY | VT_I4, &shifted.parray), true);
  ExpectEquality(Longs({0, 2, 2}), shifted, false);
  ExpectEquality(Longs({0, 2}), shifted, false);
  ExpectEquality(Longs({}), Longs({}), true);
  ExpectEquality(Longs({}), Of(VT_ARRAY | VT_I4, nullptr), false);
  ExpectEquality(Longs({0}), Zeros(VT_UI4, {{1, 0}}), false);
  ExpectEquality(Zeros(VT_I4, {{2, 0}, {3, 0}}), Zeros(VT_I4, {{2, 1}, {3, 1}}), true);
  ExpectEquality(Zeros(VT_I4, {{2, 0}, {3, 0}}), Zeros(VT_I4, {{3, 0}, {2, 0}}), false);
  ExpectEquality(Wrapped(Wrapped(Of(VT_I4, 5))), Wrapped(Wrapped(Of(VT_R8, 5.0))), true);
  ExpectEquality(Wrapped(Wrapped(Of(VT_I4, 5))), Wrapped(Wrapped(Of(VT_R8, 6.0))), false);
}

TEST(VariantEquals, ArraysThatHoldThemselvesFail) {
  Variant a = Zeros(VT_VARIANT, {{1, 0}}), b = Zeros(VT_VARIANT, {{1, 0}});
  for (Variant* array : {&a, &b}) {
    *static_cast<VARIANT*>(array->parray->pvData) = Of(VT_BYREF | VT_ARRAY | VT_VARIANT, &array->parray);
  }
  EXPECT_EQ(Raised([&] { VariantEquals(a, b); }).Error(), kNestedTooDeeply);
}

// Calls itself equal to anything, with the result that it is given.
struct Agreeable : Implements<IQNCloneable> {
  STDMETHODIMP Clone(VARIANT_BOOL, IUnknown**) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP Equals(IUnknown*, VARIANT_BOOL* equal) override {
    *equal = VARIANT_TRUE;
    return result;
  }

  HRESULT result = S_OK;
};

TEST(VariantEquals, AsksModelObjectsAndComparesOthersByIdentity) {
  const auto object = [](const auto& pointer) { return Of<IUnknown*>(VT_UNKNOWN, pointer.Get()); };
  const auto a = Make<Agreeable>(), b = Make<Agreeable>();
  const auto plain = Create<IErrorInfo>(CLSID_QNErrorInfo);
  ExpectEquality(object(a), object(b), true);
  ExpectEquality(object(a), object(plain), false);
  ExpectEquality(object(plain), Of(VT_DISPATCH, As<IDispatch>(plain).Get()), true);
  ExpectEquality(object(plain), object(Create<IErrorInfo>(CLSID_QNErrorInfo)), false);
  ExpectEquality(object(a), Of(VT_UNKNOWN, nullptr), false);
  ExpectEquality(Of(VT_DISPATCH, nullptr), Of(VT_UNKNOWN, nullptr), true);

  a->result = E_FAIL;
  EXPECT_FALSE(VariantEquals(object(a), object(b)));
  for (const HRESULT undecided : {kNestedTooDeeply, E_OUTOFMEMORY}) {
    a->result = undecided;
    EXPECT_EQ(Raised([&] { VariantEquals(object(a), object(b)); }).Error(), undecided);
  }
}

TEST(Variants, OnlyAVectorOfTheRightTypeIsViewed) {
  Variant path = Longs({3, 1}), bytes = Zeros(VT_UI1, {{4, 0}});
  const auto view = ViewArray<long>(Of(VT_BYREF | VT_VARIANT, &path), VT_I4);
  EXPECT_THAT(view, Optional(ElementsAre(3, 1)));
  EXPECT_THAT(ViewArray<long>(Longs({}), VT_I4), Optional(testing::IsEmpty()));
  EXPECT_FALSE(ViewArray<long>(path, VT_UI4));
  EXPECT_FALSE(ViewArray<long>(Of(VT_I4, 1), VT_I4));
  EXPECT_FALSE(ViewArray<long>(Of(VT_ARRAY | VT_I4, nullptr), VT_I4));
  EXPECT_FALSE(ViewArray<long>(Of(VT_ARRAY | VT_I4, bytes.parray), VT_I4));
  EXPECT_FALSE(ViewArray<long>(Zeros(VT_I4, {{1, 0}, {1, 0}}), VT_I4));
}

TEST(Variants, BecomeNumbersAndBooleans) {
  const struct {
    VARIANT value;
    double real;
    long whole;
    bool truth;
  } cases[] = {{Of(VT_NULL, 1), 0, 0, false},          {Of(VT_BOOL, VARIANT_TRUE), -1, -1, true},
               {Of<char>(VT_I1, -2), -2, -2, true},    {Of(VT_UI4, -1), 4294967295.0, -1, true},
               {Of(VT_I4, 65536), 65536, 65536, true}, {Of(VT_R4, -0.75f), -0.75, 0, false},
               {Decimal(-2.75), -2.75, -2, true},      {Text(L"2.25"), 2.25, 2, true},
               {Of(VT_DATE, 5.0), 99, 99, true}};
  for (const auto& [value, real, whole, truth] : cases) {
    SCOPED_TRACE(value.vt);
    double as_double = 99;
    long as_long = 99;
    VARIANT_BOOL as_bool = VARIANT_TRUE;
    Ok(ToDouble(value, as_double));
    Ok(ToLong(value, as_long));
    Ok(ToBool(value, as_bool));
    EXPECT_EQ(std::tuple(as_double, as_long, as_bool), std::tuple(real, whole, ToVariantBool(truth)));
  }
  long whole = 0;
  EXPECT_EQ(ToLong(Of(VT_R8, 2147483648.0), whole), DISP_E_OVERFLOW);
  EXPECT_EQ(ToLong(Text(nullptr), whole), E_POINTER);
  EXPECT_EQ(ToLong(Text(L"many"), whole), DISP_E_TYPEMISMATCH);
}

TEST(Variants, AreEmptyWhenTheyHoldNothing) {
  for (const VARIANT& value : {Of(VT_ERROR, 1), Text(nullptr), Text(L""), Of(VT_R8, 0.0), Of(VT_DISPATCH, nullptr)}) {
    EXPECT_TRUE(IsEmptyValue(value, IID_IUnknown, nullptr)) << value.vt;
  }
  for (const VARIANT& value : {Text(L"0"), Of(VT_R8, 0.5), Of(VT_BOOL, 0), Of(VT_DATE, 0.0)}) {
    EXPECT_FALSE(IsEmptyValue(value, IID_IUnknown, nullptr)) << value.vt;
  }
  const auto object = Make<Agreeable>();
  const VARIANT value = Of<IUnknown*>(VT_UNKNOWN, object.Get());
  ComPtr<IQNCloneable> answer;
  EXPECT_FALSE(IsEmptyValue(value, IID_IStream, &answer));
  EXPECT_TRUE(IsEmptyValue(value, IID_PPV_ARGS(&answer)));
  EXPECT_EQ(answer.Get(), object.Get());
}

TEST(FixedDates, OnlyCalendarDatesAreRead) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"2004-6-7T9:5:3.0", L"2004-6-7T9:5:3.0"},
      {L"\n 2004-06-07T23:59:59.1234567Z", L"2004-6-7T23:59:59.0"},
      {L"2000-2-29", L"2000-2-29T0:0:0.0"},
      {L"100-1-1T6:30", L"100-1-1T6:30:0.0"},
      {L"9999-12-31T12", L"9999-12-31T12:0:0.0"}};
  for (const auto& [text, again] : cases) {
    EXPECT_EQ(FormatFixedDate(SplitDate(ParseFixedDate(text).value()).value()), again);
  }
  for (const wchar_t* text : {L"", L"soon", L"2004-6", L"0-0-0T0:0:0.0", L"1900-2-29", L"2004-6-31", L"2004-13-1",
                              L"4-6-7", L"67540-6-7", L"2004-6-7T24:0:0", L"2004-6-7T-1:0:0"}) {
    EXPECT_FALSE(ParseFixedDate(text)) << testing::PrintToString(text);
  }
  for (const DATE date : {1e9, -1e9, std::nan("")}) EXPECT_FALSE(SplitDate(date));
}

// Words for booleans come from the German satellite.
class VariantText : public testing::Test {
 protected:
  VariantText() { SetBoolWordIds(11, 12); }
  ~VariantText() override { SetBoolWordIds(0, 0); }
};

TEST_F(VariantText, IsRead) {
  const VARIANT yes = Of(VT_BOOL, VARIANT_TRUE), no = Of(VT_BOOL, VARIANT_FALSE);
  const struct {
    const wchar_t* text;
    LCID locale;
    VARIANT value;
  } cases[] = {{L"-300", 0, Of<short>(VT_I2, -300)},
               {L"4000000000", 0, Of(VT_UI4, 4000000000u)},
               {L"1.5", 0, Of(VT_R4, 1.5f)},
               {L"1,5", kGerman, Of(VT_R8, 1.5)},
               {L"1900-1-2T12:0:0.0", 0, Of(VT_DATE, 3.5)},
               {L"02.01.1900", kGerman, Of(VT_DATE, 3.0)},
               {L"x", 0, Text(L"x")},
               {nullptr, 0, Text(nullptr)},
               {L"x", 0, VARIANT{}},
               {L"Yes", 0, yes},
               {L"No", 0, no},
               {L"2.5", 0, yes},
               {L"0.0", 0, no},
               {L"JAWOHL", kGerman, yes},
               {L"keinesfalls", kGerman, no},
               {L"True", kGerman, yes}};
  for (const auto& [text, locale, value] : cases) {
    Variant read(99);
    Ok(FromText(value.vt, text, read, locale));
    EXPECT_TRUE(read.vt == value.vt && VariantEquals(read, value)) << testing::PrintToString(text);
  }

  Variant kept(99);
  EXPECT_EQ(FromText(VT_CY, L"1", kept), S_OK);
  EXPECT_EQ(FromText(VT_I4, L"1E4294967297", kept), DISP_E_OVERFLOW);
  EXPECT_EQ(FromText(VT_DATE, L"soon", kept), E_FAIL);
  EXPECT_EQ(FromText(VT_BOOL, L"Jawohl", kept), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(FromText(VT_BOOL, L"", kept, kFrench), DISP_E_TYPEMISMATCH);
  ExpectEquality(kept, Variant(99), true);

  SYSTEMTIME time;
  Ok(TextToSystemTime(L"05.03.2002 14:07", time, kGerman));
  EXPECT_EQ(FormatFixedDate(time), L"2002-3-5T14:7:0.0");
  EXPECT_EQ(TextToSystemTime(L"bald", time, kGerman), DISP_E_TYPEMISMATCH);
}

TEST_F(VariantText, IsWritten) {
  const Variant string(Bstr(L"x"));
  const struct {
    VARIANT value;
    LCID locale;
    const wchar_t* text;
  } cases[] = {{string, 0, L"x"},
               {Text(nullptr), 0, L""},
               {VARIANT{}, 0, L""},
               {Of(VT_BOOL, VARIANT_TRUE), 0, L"1"},
               {Of(VT_BOOL, VARIANT_FALSE), kGerman, L"Keinesfalls"},
               {Of(VT_BOOL, VARIANT_FALSE), kFrench, L"0"},
               {Of<char>(VT_I1, -5), 0, L"-5"},
               {Of(VT_UI4, -1), 0, L"4294967295"},
               {Of(VT_R4, 1.5f), 0, L"1.5"},
               {Of(VT_CY, 12500LL), kGerman, L"1,25"},
               {Decimal(2.5), kGerman, L"2,5"},
               {Of(VT_DATE, 3.5), 0, L"1900-1-2T12:0:0.0"},
               {Of(VT_DATE, 359.5), kGerman, L"24.12.1900 12:00:00"},
               {Of(VT_DATE, 359.0), kGerman, L"24.12.1900"}};
  Bstr written;
  for (const auto& [value, locale, text] : cases) {
    Ok(ToText(value, written, locale));
    EXPECT_STREQ(written.Get(), text);
  }
  EXPECT_EQ(ToText(Longs({}), written), DISP_E_TYPEMISMATCH);
}

TEST_F(VariantText, ADateFitsItsBufferOrFails) {
  const SYSTEMTIME time{2002, 11, 0, 25, 14, 7, 9, 250};
  const struct {
    LCID locale;
    DateMode mode;
    std::wstring text;
  } cases[] = {{kNoLocale, DateMode::kTimeOnly, L"2002-11-25T14:7:9.250"},
               {kGerman, DateMode::kDateAndTime, L"25.11.2002 14:07:09"},
               {kGerman, DateMode::kDateOnly, L"25.11.2002"},
               {kGerman, DateMode::kTimeOnly, L"14:07:09"}};
  for (const auto& [locale, mode, text] : cases) {
    for (size_t size = 0; size <= text.size() + 1; ++size) {
      std::wstring buffer(size + 1, L'#');
      const HRESULT result = DateToText(locale, time, mode, {buffer.data(), size});
      EXPECT_EQ(result, size > text.size() ? S_OK : HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER)) << size;
      EXPECT_EQ(buffer.back(), L'#');
      if (SUCCEEDED(result)) {
        EXPECT_EQ(buffer.c_str(), text);
      }
    }
  }
}

}  // namespace
}  // namespace vellumar::test
