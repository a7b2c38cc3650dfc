/*
 * Answers questions about field value types from one table, and classifies field names by their
 * spelling. FindValueType searches the table by either of its key columns, and the conversions,
 * the size and the tests for dates and scalars build on it. A new value type thus needs a row in
 * kValueTypes, and a numeric one must also fit the range in IsNumericValueType.
 */
#include "shared/lib/field_util.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "shared/lib/bstr.h"

namespace vellumar {
namespace {

struct ValueType {
  FieldValueTypeEnum type;
  VARTYPE variant_type;
  size_t size;
};

// Of the value types that share a VARTYPE, the first is the one that the VARTYPE stands for.
constexpr ValueType kValueTypes[] = {
    {qnFieldValueTypeInt8, VT_I1, 1},
    {qnFieldValueTypeUInt8, VT_UI1, 1},
    {qnFieldValueTypeInt16, VT_I2, 2},
    {qnFieldValueTypeUInt16, VT_UI2, 2},
    {qnFieldValueTypeInt32, VT_I4, 4},
    {qnFieldValueTypeUInt32, VT_UI4, 4},
    {qnFieldValueTypeNumber, VT_R8, 8},
    {qnFieldValueTypeCurrency, VT_R8, 8},
    {qnFieldValueTypeBoolean, VT_BOOL, 2},
    {qnFieldValueTypeDateTime, VT_DATE, 8},
    {qnFieldValueTypeDate, VT_DATE, 4},
    {qnFieldValueTypeTime, VT_DATE, 4},
    {qnFieldValueTypeString, VT_BSTR, 512},
    {qnFieldValueTypeTransientMemo, VT_BSTR, 0},
    {qnFieldValueTypePersistentMemo, VT_BSTR, 0},
    {qnFieldValueTypeBlob, VT_BLOB, 0},
    {qnFieldValueTypeBitmap, VT_BLOB, 0},
    {qnFieldValueTypeIcon, VT_BLOB, 0},
    {qnFieldValueTypePicture, VT_BLOB, 0},
};

constexpr const wchar_t* kSpecialFields[] = {
    L"PageNumber",       L"TotalPageCount",   L"PageNofM",     L"ReportTitle", L"ReportComments",  L"FileName",
    L"FileAuthor",       L"FileCreationDate", L"PrintDate",    L"PrintTime",   L"DataDate",        L"DataTime",
    L"ModificationDate", L"ModificationTime", L"RecordNumber", L"GroupNumber", L"RecordSelection", L"GroupSelection",
};

ValueType FindValueType(auto key, auto member) noexcept {
  const auto found = std::ranges::find(kValueTypes, key, member);
  return found != std::end(kValueTypes) ? *found : ValueType{qnFieldValueTypeUnknown, VT_ERROR, 0};
}

FieldNameKind KindOfBracedName(wchar_t mark) noexcept {
  switch (mark) {
    case L'#':
      return FieldNameKind::kRunningTotal;
    case L'%':
    case L'@':
      return FieldNameKind::kFormula;
    case L'?':
      return FieldNameKind::kParameter;
    default:
      return FieldNameKind::kDatabase;
  }
}

}  // namespace

VARTYPE ValueTypeToVarType(FieldValueTypeEnum type) noexcept {
  return FindValueType(type, &ValueType::type).variant_type;
}

FieldValueTypeEnum VarTypeToValueType(VARTYPE type) noexcept {
  // VT_R4 and VT_CY have no row of their own. The way back is not exact: currency maps to VT_R8,
  // and VT_R8 finds the number row first.
  if (type == VT_R4) return qnFieldValueTypeNumber;
  if (type == VT_CY) return qnFieldValueTypeCurrency;
  return FindValueType(type, &ValueType::variant_type).type;
}

bool IsNumericValueType(FieldValueTypeEnum type) noexcept {
  // Depends on the enumeration's order: the numeric types must lie together, from Int8 to
  // Currency.
  return type >= qnFieldValueTypeInt8 && type <= qnFieldValueTypeCurrency;
}

bool IsDateTimeValueType(FieldValueTypeEnum type) noexcept { return ValueTypeToVarType(type) == VT_DATE; }

// A string counts as scalar through its size of 512, while memos and blobs, with size 0, do not.
bool IsScalarValueType(FieldValueTypeEnum type) noexcept { return ValueTypeSize(type) != 0; }

bool AreValueTypesCompatible(FieldValueTypeEnum a, FieldValueTypeEnum b) noexcept {
  return a == b || (IsNumericValueType(a) && IsNumericValueType(b)) ||
         (IsDateTimeValueType(a) && IsDateTimeValueType(b));
}

size_t ValueTypeSize(FieldValueTypeEnum type) noexcept { return FindValueType(type, &ValueType::type).size; }

FieldNameKind ClassifyFieldName(const wchar_t* name) noexcept {
  const std::wstring_view text = name ? name : L"";
  // "{@Total}" has the mark @ and is a formula; "{Orders.Id}" has the mark O and is a database
  // field. A lone "{" has no mark and ends as unknown.
  if (text.size() >= 2 && text[0] == L'{') return KindOfBracedName(text[1]);
  // Must come before the test for parentheses, which would take a group name for a summary.
  if (text.starts_with(L"GroupName (")) return FieldNameKind::kGroupName;
  const auto is_name = [&](const wchar_t* special) { return BstrEquals(name, special, true); };
  if (std::ranges::any_of(kSpecialFields, is_name)) return FieldNameKind::kSpecial;
  // Needs a closing parenthesis after the first opening one. Without an opening one the inner
  // search yields npos, and a search from there finds nothing.
  return text.find(L')', text.find(L'(')) != text.npos ? FieldNameKind::kSummary : FieldNameKind::kUnknown;
}

}  // namespace vellumar
