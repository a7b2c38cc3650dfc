#include "xmlarchive/variants.h"

#include <cmath>

#include "fixtures.h"
#include "shared/lib/variant_util.h"

namespace vellumar::test {
namespace {

Variant Parsed(const wchar_t* text, VARTYPE type) {
  Variant value{Bstr(text)};
  Ok(VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type));
  return value;
}

Variant Date(DATE date) {
  Variant value;
  value.vt = VT_DATE;
  value.date = date;
  return value;
}

std::wstring VariantXml(const VARIANT& value) {
  return Written([&](const TargetElement& target) { WriteVariantProperty(target, L"P", value, nullptr); });
}

Variant Read(const std::wstring& xml) {
  return ReadVariantProperty(Holding(xml), L"P", Link::Factory().Get(), nullptr);
}

TEST(Variants, AreWrittenUnderATypeNameAndReadBackAsItsType) {
  const struct {
    VARTYPE type;
    std::wstring name;
    const wchar_t* text;
    VARTYPE read_as;
  } cases[] = {
      {VT_I1, L"Integer", L"-7", VT_I4},
      {VT_UI1, L"Integer", L"200", VT_I4},
      {VT_I2, L"Integer", L"7", VT_I4},
      {VT_UI2, L"Integer", L"65535", VT_I4},
      {VT_I4, L"Integer", L"-2147483648", VT_I4},
      {VT_UI4, L"Integer", L"2147483647", VT_I4},
      {VT_UI4, L"Integer", L"2147483648", VT_UI4},
      {VT_UI4, L"Integer", L"4294967295", VT_UI4},
      {VT_R4, L"Double", L"2.5", VT_R8},
      {VT_R8, L"Double", L"-0.125", VT_R8},
      {VT_CY, L"Currency", L"1234.5678", VT_CY},
      {VT_DECIMAL, L"Decimal", L"12345678901234567890.125", VT_DECIMAL},
      {VT_BOOL, L"Boolean", L"-1", VT_BOOL},
      {VT_BSTR, L"String", L" 12 ", VT_BSTR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Variant value = Parsed(c.text, c.type);
    const std::wstring xml = VariantXml(value);
    EXPECT_EQ(xml, L"<P VariantType=\"" + c.name + L"\">" + c.text + L"</P>");
    const Variant read = Read(xml);
    EXPECT_EQ(read.vt, c.read_as);
    EXPECT_TRUE(VariantEquals(read, value));
  }
}

TEST(Variants, WithoutAValue) {
  VARIANT value{};
  EXPECT_EQ(VariantXml(value), LR"(<P VariantType="Nothing"/>)");
  value.vt = VT_NULL;
  EXPECT_EQ(VariantXml(value), LR"(<P VariantType="Null"/>)");
  value.vt = VT_DISPATCH;
  EXPECT_EQ(VariantXml(value), LR"(<P VariantType="Object"/>)");

  const struct {
    const wchar_t* xml;
    VARTYPE type;
  } cases[] = {{L"", VT_EMPTY},
               {L"<P VariantType='Nothing'/>", VT_EMPTY},
               {L"<P VariantType='Object'/>", VT_EMPTY},
               {L"<P xsi:type='dateTime'/>", VT_EMPTY},
               {L"<P VariantType='Null'/>", VT_NULL},
               {L"<P>text</P>", VT_NULL},
               {L"<P VariantType='string'/>", VT_BSTR}};
  for (const auto& c : cases) EXPECT_EQ(Read(c.xml).vt, c.type) << c.xml;
}

TEST(Variants, HoldObjects) {
  Variant value;
  value.vt = VT_UNKNOWN;
  value.punkVal = Link::New(5).Detach();
  const std::wstring xml = VariantXml(value);
  EXPECT_EQ(xml, LR"(<P VariantType="Object" xsi:type="Link" version="2"><N>5</N></P>)");
  const Variant read = Read(xml);
  ASSERT_EQ(read.vt, VT_UNKNOWN);
  EXPECT_EQ(Link::From(As<IQNPersistXml>(read.punkVal)).number, 5);
}

TEST(Variants, DatesHaveAFormOfTheirOwn) {
  const Variant date = Date(38145 + (9 * 3600 + 5 * 60 + 3) / 86400.0);
  const std::wstring xml = VariantXml(date);
  EXPECT_EQ(xml, LR"(<P xsi:type="dateTime">2004-6-7T9:5:3.0</P>)");
  for (const std::wstring& form : {xml, std::wstring(L"<P VariantType='DateTime'>2004-06-07T09:05:03</P>")}) {
    const Variant read = Read(form);
    EXPECT_EQ(read.vt, VT_DATE);
    EXPECT_DOUBLE_EQ(read.date, date.date);
  }
}

TEST(Variants, ThatTheFormatCannotHoldFailAndAppendNothing) {
  const auto failure = [](const VARIANT& value) {
    const auto element = NewElement();
    const HRESULT result = Raised([&] { WriteVariantProperty(TargetElement(element.Get()), L"P", value, nullptr); });
    EXPECT_EQ(InnerXml(element), L"");
    return result;
  };
  EXPECT_EQ(failure(Variant(SafeArray(SafeArrayCreateVector(VT_I4, 0, 2)), VT_I4)), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(failure(Variant(SafeArray(SafeArrayCreateVector(VT_UI1, 0, 2)), VT_UI1)), E_UNEXPECTED);
  EXPECT_EQ(failure(Parsed(L"1", VT_I8)), E_UNEXPECTED);
  long seven = 7;
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_I4;
  reference.plVal = &seven;
  EXPECT_EQ(failure(reference), E_UNEXPECTED);
  for (const DATE date : {1e10, -1e10, std::nan(""), 2958465.9999999}) {
    EXPECT_EQ(failure(Date(date)), DISP_E_OVERFLOW) << date;
  }
}

TEST(Variants, ThatMakeNoSenseFailTheLoad) {
  const struct {
    const wchar_t* xml;
    HRESULT result;
  } cases[] = {{L"<P VariantType='Array'/>", E_UNEXPECTED},
               {L"<P VariantType=''/>", E_UNEXPECTED},
               {L"<P VariantType='Integer'>x</P>", DISP_E_TYPEMISMATCH},
               {L"<P VariantType='Integer'>4294967296</P>", DISP_E_OVERFLOW},
               {L"<P VariantType='Integer'>-2147483649</P>", DISP_E_OVERFLOW},
               {L"<P xsi:type='DATETIME'>soon</P>", DISP_E_TYPEMISMATCH},
               {L"<P xsi:type='dateTime'>0-0-0T0:0:0.0</P>", DISP_E_TYPEMISMATCH},
               {L"<P xsi:type='dateTime'>2003-2-29T0:0:0.0</P>", DISP_E_TYPEMISMATCH}};
  for (const auto& c : cases) EXPECT_EQ(Raised([&] { Read(c.xml); }), c.result) << c.xml;
}

}  // namespace
}  // namespace vellumar::test
