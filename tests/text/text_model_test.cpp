#include <olectl.h>

#include "support/client.h"
#include "support/type_browser.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

using testing::ElementsAreArray;

// Literal XML shows the names, the order and the defaults at once, and catches a mistake made alike in save and load.
TEST(TextModel, NewObjectsSaveTheirDefaultsInOrder) {
  const std::pair<CLSID, std::wstring> cases[] = {
      {CLSID_RuntimeBorder,
       L"<OverriddenInfo>0</OverriddenInfo><LeftLineStyle>NoLine</LeftLineStyle><RightLineStyle>NoLine</RightLineStyle>"
       L"<TopLineStyle>NoLine</TopLineStyle><BottomLineStyle>NoLine</BottomLineStyle>"
       L"<BackgroundColor>0</BackgroundColor><BorderColor>0</BorderColor><HasDropShadow>false</HasDropShadow>"
       L"<EnableTightHorizontal>false</EnableTightHorizontal>"},
      {CLSID_RuntimeFontColor, L"<OverriddenInfo>0</OverriddenInfo><Color>0</Color><Font/>"},
      {CLSID_RuntimeIndentAndSpacingFormat,
       L"<FirstLineIndent>0</FirstLineIndent><LeftIndent>0</LeftIndent><RightIndent>0</RightIndent>"
       L"<LineSpacingType>Multiple</LineSpacingType><LineSpacing>1</LineSpacing>"},
      {CLSID_RuntimeStringFieldFormat,
       L"<MaxNumberOfLines>0</MaxNumberOfLines><CharacterSpacing>0</CharacterSpacing>"
       L"<TextFormat>StandardText</TextFormat><IndentAndSpacingFormat/><ReadingOrder>LeftToRight</ReadingOrder>"
       L"<EnableWordWrap>true</EnableWordWrap>"},
      {CLSID_RuntimeTabStop, L"<Alignment>Default</Alignment><XOffset>0</XOffset>"},
      {CLSID_RuntimeParagraph,
       L"<RightToLeftReading>false</RightToLeftReading><HorizontalAlignment>Default</HorizontalAlignment><TabStops/>"
       L"<TextLines/><IndentAndSpacingFormat/>"},
      {CLSID_TextLine, L"<ParagraphElements/><TabUnits/><BaseLine>0</BaseLine>"},
      {CLSID_TabUnit,
       L"<Position>0</Position><AlignRunIndex>0</AlignRunIndex><AlignCharIndex>0</AlignCharIndex><RunCount>0</RunCount>"
       L"<Alignment>Default</Alignment><VisualToLogical VariantType=\"Nothing\"/><ParagraphElements/>"},
      {CLSID_RuntimeParagraphTabElement, L"<Kind>TabElement</Kind><FontColor/>"},
      {CLSID_RuntimeParagraphTextElement,
       L"<Kind>TextElement</Kind><FontColor/><CharacterSpacing>0</CharacterSpacing><Text></Text>"
       L"<RightToLeftReading>false</RightToLeftReading><NeedsToJoinTheNext VariantType=\"Nothing\"/>"
       L"<IsWhiteSpace VariantType=\"Nothing\"/>"},
  };
  for (const auto& [clsid, xml] : cases) EXPECT_EQ(InnerXml(SaveToElement(Create<IUnknown>(clsid).Get())), xml);
}

TEST(TextModel, CollectionsSaveTheirItemsUnderTheirOwnNames) {
  constexpr DISPID kAdd = 1011;
  const std::pair<CLSID, std::wstring> cases[] = {
      {CLSID_RuntimeParagraphs, L"<RuntimeParagraph/>"},
      {CLSID_TextLines, L"<TextLine/>"},
      {CLSID_RuntimeParagraphElements, L"<RuntimeParagraphElement/>"},
      {CLSID_TabUnits, L"<TabUnit/>"},
      {CLSID_RuntimeTabStops, L"<TabStop/>"},
  };
  Variant null_item;
  null_item.vt = VT_DISPATCH;
  for (const auto& [clsid, xml] : cases) {
    const auto collection = Create<IDispatch>(clsid);
    Ok(Call(collection.Get(), kAdd, null_item));
    EXPECT_EQ(InnerXml(SaveToElement(collection.Get())), xml);
  }
}

TEST(TextModel, InterfaceMapsHaveTheirShapesOrder) {
  const std::pair<CLSID, std::vector<IID>> cases[] = {
      {CLSID_RuntimeParagraphTabElement,
       {IID_IVQNRuntimeParagraphTabElement, IID_IVQNRuntimeParagraphElement, IID_IDispatch, IID_IQNPersistXml,
        IID_ISupportErrorInfo, IID_IConnectionPointContainer}},
      {CLSID_RuntimeFont, {IID_Font, IID_IDispatch, IID_IFontDisp, IID_IQNPersistXml}},
      {CLSID_RuntimeTabStop, {IID_TabStop, IID_IQNPersistXml, IID_IDispatch}},
      {CLSID_RuntimeTabStops, {IID_TabStops, IID_IQNPersistXml, IID_IDispatch}},
      {CLSID_RuntimeStringFieldFormat,
       {IID_StringFieldFormat, IID_IDispatch, IID_ISupportErrorInfo, IID_IQNPersistXml}},
  };
  for (const auto& [clsid, expected] : cases) {
    ULONG count;
    IID* ids;
    Ok(Create<IQNPersistXml>(clsid)->GetInterfaceIDs(&count, &ids));
    const TaskMemory<IID> owner(ids);
    EXPECT_THAT(std::vector(ids, ids + count), ElementsAreArray(expected));
  }
}

TEST(TextModel, LoadingAnEmptyElementClearsEverythingButEnumerations) {
  const auto element = Create<IVQNRuntimeParagraphTextElement>(CLSID_RuntimeParagraphTextElement);
  const auto expected = CloneOf(element);
  Ok(element->put_Text(Bstr(L"old").Get()));
  Ok(element->put_CharacterSpacing(3));
  Ok(element->put_RightToLeftReading(1));
  Ok(element->put_FontColor(Create<IVQNRuntimeFontColor>(CLSID_RuntimeFontColor).Get()));
  EXPECT_EQ(Get(element, &IVQNRuntimeParagraphTextElement::get_RightToLeftReading), VARIANT_TRUE);
  Ok(LoadFromXml(element.Get(), L"<Element><Kind>tabelement</Kind></Element>"));
  EXPECT_TRUE(Equal(element, expected));
}

// A name or text compares with its letter case, and an unset one as empty.
TEST(TextModel, StringsCompareByCaseAndNullAsEmpty) {
  const auto font = [](const wchar_t* name) {
    const auto object = Create<Font>(CLSID_RuntimeFont);
    Ok(object->put_Name(name ? Bstr(name).Get() : nullptr));
    return object;
  };
  const auto run = [](const wchar_t* text) {
    const auto object = Create<IVQNRuntimeParagraphTextElement>(CLSID_RuntimeParagraphTextElement);
    Ok(object->put_Text(text ? Bstr(text).Get() : nullptr));
    return object;
  };
  const struct {
    const wchar_t *a, *b;
    bool equal;
  } cases[] = {{nullptr, L"", true}, {L"Arial", L"Arial", true}, {L"Arial", L"ARIAL", false}, {L"", L" ", false}};
  for (const auto& [a, b, equal] : cases) {
    EXPECT_EQ(Equal(font(a), font(b)), equal) << (a ? a : L"null") << " and " << b;
    EXPECT_EQ(Equal(run(a), run(b)), equal) << (a ? a : L"null") << " and " << b;
  }
  EXPECT_EQ(Get(font(nullptr), &Font::get_Name), L"");
}

TEST(TextModel, LowestBitOfTheMaskAnswersForTheClassesOwnProperties) {
  const auto overridden = [](const auto& object, long mask) {
    Ok(object->put_OverriddenInfo(mask));
    std::wstring answers;
    for (int property = 0; property <= 10; ++property) {
      VARIANT_BOOL answer;
      Ok(object->IsPropertyOverridden(static_cast<QnOverriddenPropertyEnum>(property), &answer));
      answers += answer ? L'x' : L'-';
    }
    return answers;
  };
  EXPECT_EQ(overridden(Create<IVQNRuntimeBorder>(CLSID_RuntimeBorder), 1), L"xxxxxxxx---");
  EXPECT_EQ(overridden(Create<IVQNRuntimeBorder>(CLSID_RuntimeBorder), 2), L"-----------");
  EXPECT_EQ(overridden(Create<IVQNRuntimeFontColor>(CLSID_RuntimeFontColor), 3), L"--------xx-");
}

TEST(RuntimeFont, StartsAsTheDefaultGuiFontAtTenPoints) {
  LOGFONTW gui_font;
  ASSERT_TRUE(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui_font, &gui_font));
  EXPECT_EQ(InnerXml(SaveToElement(Create<Font>(CLSID_RuntimeFont).Get())),
            L"<Name>" + std::wstring(gui_font.lfFaceName) +
                L"</Name><Size.Low>100000</Size.Low><Size.High>0</Size.High><Bold>false</Bold><Italic>false</Italic>"
                L"<Underline>false</Underline><Strikethrough>false</Strikethrough><Weight>400</Weight>"
                L"<Charset>1</Charset>");
}

TEST(JapaneseRuntimeFont, StartsAsTheJapaneseFace) {
  const auto font = Create<Font>(CLSID_RuntimeFont);
  EXPECT_EQ(Get(font, &Font::get_Name), L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
  EXPECT_EQ(Get(font, &Font::get_Charset), SHIFTJIS_CHARSET);
}

TEST(RuntimeFont, BoldAndWeightFollowEachOther) {
  const struct {
    short weight;
    VARIANT_BOOL bold_by_weight, bold;
    short weight_by_bold;
  } cases[] = {{699, 0, 1, 700}, {900, -1, -1, 900}, {700, -1, 0, 400}, {500, 0, 0, 500}, {-1, 0, 0, -1}};
  const auto font = Create<Font>(CLSID_RuntimeFont);
  for (const auto& [weight, bold_by_weight, bold, weight_by_bold] : cases) {
    Ok(font->put_Weight(weight));
    EXPECT_EQ(Get(font, &Font::get_Bold), bold_by_weight) << weight;
    Ok(font->put_Bold(bold));
    EXPECT_EQ(Get(font, &Font::get_Weight), weight_by_bold) << weight;
  }
}

TEST(RuntimeFont, LoadsBoldAndWeightAsTheyStandButItsCloneGoesByWeight) {
  const auto font = Create<Font>(CLSID_RuntimeFont);
  Ok(LoadFromXml(font.Get(), L"<Font><Bold>true</Bold><Weight>400</Weight></Font>"));
  EXPECT_EQ(Get(font, &Font::get_Bold), VARIANT_TRUE);
  EXPECT_EQ(Get(CloneOf(font), &Font::get_Bold), VARIANT_FALSE);
  EXPECT_FALSE(Equal(font, CloneOf(font)));
}

TEST(RuntimeFont, ServesAsAnOleFont) {
  const auto font = Create<Font>(CLSID_RuntimeFont);
  const auto ole_font = As<IFontDisp>(font);
  EXPECT_EQ(static_cast<void*>(ole_font.Get()), font.Get());

  Bstr name(L"Weight");
  LPOLESTR names[] = {name.Get()};
  DISPID id;
  Ok(ole_font->GetIDsOfNames(IID_NULL, names, 1, LOCALE_NEUTRAL, &id));
  Ok(Write(ole_font.Get(), id, Variant(800L)));
  EXPECT_EQ(Get(font, &Font::get_Bold), VARIANT_TRUE);

  for (DISPID refused : {-4, 1, 9, 99, 1001}) EXPECT_EQ(Read(ole_font.Get(), refused).scode, E_NOTIMPL) << refused;
  EXPECT_EQ(Read(ole_font.Get(), 100).vt, VT_BSTR);
}

}  // namespace
}  // namespace vellumar::test
