#include "page/fixtures.h"

namespace vellumar::test {
namespace {

const struct ToolTips {
  const wchar_t* class_name;
  bool stored_for_null_out;
  const wchar_t *english, *german, *japanese;
} kToolTips[] = {
    {L"TextObjectInstance", true, L"Text Object", L"Textobjekt", L"テキスト オブジェクト"},
    {L"StringFieldObjectInstanceInGrid", true, L"Text Object", L"Textobjekt", L"テキスト オブジェクト"},
    {L"BlobFieldObjectInstance", false, L"Blob", L"BLOB", L"BLOB"},
    {L"OleObjectInstance", false, L"OLE Object", L"OLE-Objekt", L"OLE オブジェクト"},
    {L"ChartObjectInstance", true, L"Chart", L"Diagramm", L"チャート"},
    {L"MapObjectInstance", false, L"Map", L"Karte", L"マップ"},
    {L"SubreportObjectInstance", false, L"Subreport:", L"Unterbericht:", L"サブレポート:"},
    {L"OnDemandSubreportObjectInstance", false, L"Subreport:", L"Unterbericht:", L"サブレポート:"},
    {L"CrossTabObjectInstance", true, L"Cross-Tab", L"Kreuztabelle", L"クロス集計"},
    {L"OlapObjectInstance", false, L"OLAP Grid", L"OLAP-Gitternetz", L"OLAP グリッド"},
    {L"OlapSectHeadObjectInstance", true, L"OLAP SectionHead", L"OLAP-Bereichskopf", L"OLAP SectionHead"},
};

std::wstring ToolTipOf(const ComPtr<ReportObject>& object) { return Get(object, &ReportObject::get_ToolTipText); }

std::wstring FieldToolTip(const wchar_t* name, int value_type) {
  const auto field = New<IVQNFieldObjectInstance>(L"NumericFieldObjectInstanceInGrid");
  Ok(field->put_FieldName(Bstr(name).Get()));
  Ok(field->put_FieldValueType(static_cast<FieldValueTypeEnum>(value_type)));
  return ToolTipOf(field);
}

TEST(ToolTips, AreStoredByTheFirstRead) {
  for (const ToolTips& row : kToolTips) {
    SCOPED_TRACE(testing::PrintToString(row.class_name));
    const auto object = New(row.class_name);
    EXPECT_EQ(object->get_ToolTipText(nullptr), E_POINTER);
    EXPECT_EQ(Saved(object, L"ToolTipText"), row.stored_for_null_out ? row.english : L"");
    EXPECT_EQ(ToolTipOf(object), row.english);
    EXPECT_EQ(Saved(object, L"ToolTipText"), row.english);
  }
}

TEST(ToolTips, OfFieldsNameTheValueType) {
  const std::pair<int, const wchar_t*> cases[] = {
      {0, L"N (Number)"}, {6, L"N (Number)"},    {7, L"N (Currency)"}, {8, L"N (Boolean)"},
      {9, L"N (Date)"},   {10, L"N (Time)"},     {11, L"N (String)"},  {12, L"N (Memo)"},
      {13, L"N (Memo)"},  {15, L"N (DateTime)"}, {14, L"N"},           {255, L"N"},
      {-1, L"N"}};
  for (const auto& [type, expected] : cases) EXPECT_EQ(FieldToolTip(L"N", type), expected) << type;
  EXPECT_EQ(FieldToolTip(nullptr, 7), L" (Currency)");
}

TEST(ToolTips, AreComposedAgainOnlyOnceEmptied) {
  const auto subreport = New<IVQNSubreportObjectInstance>(L"SubreportObjectInstance");
  Ok(subreport->put_SubreportName(Bstr(L"Old").Get()));
  EXPECT_EQ(ToolTipOf(subreport), L"Subreport:Old");
  Ok(subreport->put_SubreportName(Bstr(L"New").Get()));
  EXPECT_EQ(ToolTipOf(subreport), L"Subreport:Old");
  Ok(subreport->put_ToolTipText(Bstr(L"").Get()));
  EXPECT_EQ(ToolTipOf(subreport), L"Subreport:New");
}

TEST(ToolTips, CompareAlikeWhicheverSideWasRead) {
  const auto read = New(L"MapObjectInstance");
  ToolTipOf(read);
  EXPECT_TRUE(Equal(read, New(L"MapObjectInstance")));
  EXPECT_TRUE(Equal(New(L"MapObjectInstance"), read));
  Ok(read->put_ToolTipText(Bstr(L"map").Get()));
  EXPECT_FALSE(Equal(New(L"MapObjectInstance"), read));
}

TEST(GermanToolTips, FollowTheUsersLanguage) {
  for (const ToolTips& row : kToolTips) EXPECT_EQ(ToolTipOf(New(row.class_name)), row.german);
  EXPECT_EQ(FieldToolTip(L"Betrag", qnFieldValueTypeCurrency), L"Betrag (Währung)");
}

TEST(JapaneseToolTips, FollowTheUsersLanguage) {
  for (const ToolTips& row : kToolTips) EXPECT_EQ(ToolTipOf(New(row.class_name)), row.japanese);
  EXPECT_EQ(FieldToolTip(L"売上", qnFieldValueTypeCurrency), L"売上 (金額)");
}

}  // namespace
}  // namespace vellumar::test
