#include "EPFPageObjectFactory/fields/field_object.h"

#include <string>
#include <utility>

namespace vellumar {
namespace {

// Reads a field into the member of the value that goes with `type`.
template <class Field, class Member>
bool ReadAs(RecordReader& in, bool (RecordReader::*read)(Field&, RecordReader::Place), Variant& value, VARTYPE type,
            Member& member, RecordReader::Place at = RecordReader::Place::current()) {
  Field field;
  if (!(in.*read)(field, at)) return false;
  value.vt = type;
  member = static_cast<Member>(field);
  return true;
}

bool ReadText(RecordReader& in, Variant& value) {
  Bstr text;
  if (!in.ReadString(text)) return false;
  value = Variant(std::move(text));
  return true;
}

}  // namespace

bool EPFFieldObject::ReadOwnFields(RecordReader& in) {
  return in.ReadString(field_name_) && in.ReadEnum(value_type_) && in.ReadFlagByte(flags_);
}

bool EPFFieldObject::ReadRawValue(RecordReader& in, Variant& value) const {
  using R = RecordReader;
  // clang-format off
  switch (value_type_) {
    case qnFieldValueTypeInt8:            return ReadAs(in, &R::ReadInt8, value, VT_I4, value.lVal);
    case qnFieldValueTypeUInt8:           return ReadAs(in, &R::ReadUInt8, value, VT_UI1, value.bVal);
    case qnFieldValueTypeInt16:           return ReadAs(in, &R::ReadInt16, value, VT_I2, value.iVal);
    case qnFieldValueTypeUInt16:          return ReadAs(in, &R::ReadUInt16, value, VT_I4, value.lVal);
    case qnFieldValueTypeInt32:           return ReadAs(in, &R::ReadInt32, value, VT_I4, value.lVal);
    case qnFieldValueTypeUInt32:          return ReadAs(in, &R::ReadUInt32, value, VT_I4, value.lVal);
    case qnFieldValueTypeNumber:
    case qnFieldValueTypeCurrency:        return ReadAs(in, &R::ReadDouble, value, VT_R8, value.dblVal);
    case qnFieldValueTypeBoolean:         return ReadAs(in, &R::ReadFlagByte, value, VT_I4, value.lVal);
    case qnFieldValueTypeDate:            return ReadAs(in, &R::ReadDateValue, value, VT_DATE, value.date);
    case qnFieldValueTypeTime:            return ReadAs(in, &R::ReadTimeValue, value, VT_DATE, value.date);
    case qnFieldValueTypeDateTime:        return ReadAs(in, &R::ReadDateTimeValue, value, VT_DATE, value.date);
    case qnFieldValueTypeString:
    case qnFieldValueTypeTransientMemo:
    case qnFieldValueTypePersistentMemo:  return ReadText(in, value);
    default:                              break;
  }
  // clang-format on
  ThrowErrorMessageAt(E_FAIL, (L"The value type " + std::to_wstring(value_type_) + L" has no raw value.").c_str());
}

}  // namespace vellumar
