#include "xmlarchive/values.h"

#include <cmath>
#include <limits>

#include "fixtures.h"

namespace vellumar::test {
namespace {

TEST(Values, AreAppendedAsChildElementsWithText) {
  EXPECT_EQ(Written([](const TargetElement& target) {
              WriteLongProperty(target, L"A", -1234567);
              WriteShortProperty(target, L"B", -700);
              WriteCharProperty(target, L"C", -5);
              WriteDoubleProperty(target, L"D", 1.5);
              WriteBoolProperty(target, L"E", true);
              WriteBoolProperty(target, L"E", false);
              WriteStringProperty(target, L"F", L" <\u65e5&> ", nullptr);
              WriteAnsiStringProperty(target, L"G", "ansi", nullptr);
            }),
            L"<A>-1234567</A><B>-700</B><C>-5</C><D>1.5</D><E>true</E><E>false</E><F> &lt;\u65e5&amp;&gt; </F>"
            L"<G>ansi</G>");
}

TEST(Values, EmptyStringsAreLeftOutOnlyWhenTheContextAsks) {
  const auto names = [](IUnknown* context) {
    const auto element = NewElement();
    const TargetElement target(element.Get());
    WriteBstrProperty(target, L"Null", nullptr, context);
    WriteStringProperty(target, L"Empty", L"", context);
    WriteStringProperty(target, L"Text", L"x", context);
    return ChildNames(element);
  };
  const auto all = testing::ElementsAre(L"Null", L"Empty", L"Text");
  EXPECT_THAT(names(nullptr), all);
  EXPECT_THAT(names(Link::New(0).Get()), all);
  EXPECT_THAT(names(SerializationContext::New(~qnSerializationLeaveOutEmpty).Get()), all);

  const auto context = SerializationContext::New(qnSerializationLeaveOutEmpty);
  EXPECT_THAT(names(context.Get()), testing::ElementsAre(L"Text"));
  context->options_result = E_ACCESSDENIED;
  EXPECT_EQ(Raised([&] { names(context.Get()); }), E_ACCESSDENIED);
}

TEST(Values, ComeFromTheFirstChildOfExactlyThatNameInAnyOrderOfAsking) {
  const SourceElement source =
      Holding(L"text<!--A--><a>9</a><xsi:A>8</xsi:A><X><A>7</A></X><A>1</A><B>2</B><A>3</A><C>4</C><B>5</B>");
  EXPECT_EQ(ReadLongProperty(source, L"B"), 2);
  EXPECT_EQ(ReadLongProperty(source, L"Missing"), 0);
  EXPECT_EQ(ReadShortProperty(source, L"C"), 4);
  EXPECT_EQ(ReadCharProperty(source, L"A"), 1);
  EXPECT_EQ(ReadLongProperty(source, L"B"), 2);
}

TEST(Values, WithoutALeadingTextReadAsMissing) {
  for (const wchar_t* children : {L"", L"<P/>", L"<P><Q>1</Q></P>", L"<P><!--c-->1</P>"}) {
    SCOPED_TRACE(testing::PrintToString(children));
    const SourceElement source = Holding(children);
    EXPECT_EQ(ReadLongProperty(source, L"P"), 0);
    EXPECT_EQ(ReadDoubleProperty(source, L"P"), 0);
    EXPECT_FALSE(ReadBoolProperty(source, L"P"));
    EXPECT_STREQ(ReadBstrProperty(source, L"P").Get(), L"");
  }
  EXPECT_EQ(ReadStringProperty(Holding(L"<P> a <!--c-->b</P>"), L"P"), L" a ");
}

TEST(Values, OnlyTheWordTrueIsTrue) {
  EXPECT_TRUE(ReadBoolProperty(Holding(L"<P>TRUE</P>"), L"P"));
  for (const std::wstring text : {L"1", L"-1", L"yes", L"truer"}) {
    EXPECT_FALSE(ReadBoolProperty(Holding(L"<P>" + text + L"</P>"), L"P"));
  }
}

TEST(Values, AnEnumeratedValueWithoutANameIsWrittenEmptyAndKeepsTheValueOnLoad) {
  const auto section = Create<IVQNSectionInstance>(CLSID_SectionInstance);
  Ok(section->put_Kind(static_cast<SectionKindEnum>(6)));
  const std::wstring xml = SaveToXml(section.Get());
  EXPECT_THAT(xml, testing::HasSubstr(L"<Kind></Kind>"));
  const auto leaving_out = SerializationContext::New(qnSerializationLeaveOutEmpty);
  EXPECT_THAT(SaveToXml(section.Get(), leaving_out.Get()), testing::Not(testing::HasSubstr(L"<Kind")));

  const auto loaded = Create<IVQNSectionInstance>(CLSID_SectionInstance);
  Ok(loaded->put_Kind(static_cast<SectionKindEnum>(4)));
  Ok(LoadFromXml(loaded.Get(), xml));
  EXPECT_EQ(Get(loaded, &IVQNSectionInstance::get_Kind), 4);
}

TEST(Values, FailuresAreRaised) {
  const SourceElement source = Holding(L"<Word>1.5x</Word><Big>40000</Big><Huge>1E999</Huge>");
  EXPECT_EQ(Raised([&] { ReadLongProperty(source, L"Word"); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Raised([&] { ReadDoubleProperty(source, L"Word"); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Raised([&] { ReadShortProperty(source, L"Big"); }), DISP_E_OVERFLOW);
  EXPECT_EQ(Raised([&] { ReadDoubleProperty(source, L"Huge"); }), DISP_E_OVERFLOW);
  EXPECT_EQ(Raised([] { TargetElement(nullptr); }), E_INVALIDARG);
  EXPECT_EQ(Raised([] { SourceElement(nullptr); }), E_POINTER);
}

TEST(Values, AnExponentThatWouldWrapIsAnOverflow) {
  const auto read = [](const std::wstring& text) { return ReadLongProperty(Holding(L"<P>" + text + L"</P>"), L"P"); };
  for (const wchar_t* text : {L"1E2147483648", L"1e4294967297", L"1E-2147483648", L"0E2000000000"}) {
    EXPECT_EQ(Raised([&] { read(text); }), DISP_E_OVERFLOW) << testing::PrintToString(text);
  }
  EXPECT_EQ(read(L"1E0000003"), 1000);
  EXPECT_EQ(read(L"&amp;H1E12345"), 0x1E12345);
}

std::wstring DoubleXml(double value) {
  return Written([&](const TargetElement& target) { WriteDoubleProperty(target, L"P", value); });
}

TEST(Values, EveryDoubleReadsBackExactly) {
  using Limits = std::numeric_limits<double>;
  for (const double value : {0.1 + 0.2, 1.0 / 3, 1.23e-30, 1e300, Limits::max(), -Limits::min(), Limits::denorm_min(),
                             Limits::infinity(), -Limits::infinity()}) {
    EXPECT_EQ(ReadDoubleProperty(Holding(DoubleXml(value)), L"P"), value);
  }
  EXPECT_TRUE(std::isnan(ReadDoubleProperty(Holding(DoubleXml(Limits::quiet_NaN())), L"P")));
  EXPECT_EQ(DoubleXml(100000), L"<P>100000</P>");
  EXPECT_EQ(ReadDoubleProperty(Holding(L"<P> +2.25 </P>"), L"P"), 2.25);
}

TEST(GermanValues, IgnoreTheUsersDecimalComma) {
  ASSERT_EQ(PRIMARYLANGID(GetUserDefaultLangID()), LANG_GERMAN);
  EXPECT_EQ(DoubleXml(1234.5), L"<P>1234.5</P>");
  EXPECT_EQ(ReadDoubleProperty(Holding(L"<P>1,234.5</P>"), L"P"), 1234.5);
}

TEST(Values, MayBeAnElementsOwnText) {
  const auto element = NewElement();
  WriteElementText(TargetElement(element.Get()), -42L);
  EXPECT_EQ(InnerXml(element), L"-42");
  EXPECT_EQ(ReadElementTextAs<long>(element.Get()), -42);
  EXPECT_EQ(Get(FindFirstTextChild(Holding(L"<X>a</X>b<Y/>c").Get()), &IXMLDOMText::get_data), L"b");
  EXPECT_FALSE(FindFirstTextChild(Holding(L"<X>a</X>").Get()));
}

}  // namespace
}  // namespace vellumar::test
