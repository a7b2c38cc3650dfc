#pragma once

// What follows from a field's value type, and from the way its name is written.

#include <windows.h>

#include <cstddef>

#include "kurptdefmodel.h"

namespace vellumar {

// VT_ERROR for a value type that no VARIANT holds.
VARTYPE ValueTypeToVarType(FieldValueTypeEnum type) noexcept;
// qnFieldValueTypeUnknown for a VARTYPE that no field has.
FieldValueTypeEnum VarTypeToValueType(VARTYPE type) noexcept;

bool IsNumericValueType(FieldValueTypeEnum type) noexcept;
bool IsDateTimeValueType(FieldValueTypeEnum type) noexcept;
bool IsScalarValueType(FieldValueTypeEnum type) noexcept;
bool AreValueTypesCompatible(FieldValueTypeEnum a, FieldValueTypeEnum b) noexcept;

// The bytes that a value takes in storage; 0 when that is not fixed.
size_t ValueTypeSize(FieldValueTypeEnum type) noexcept;

enum class FieldNameKind {
  kUnknown = 0,
  kDatabase = 1,      // {Table.Column}
  kFormula = 2,       // {@Name} or {%Name}
  kParameter = 3,     // {?Name}
  kSpecial = 4,       // PageNumber
  kSummary = 5,       // Sum ({Table.Column})
  kGroupName = 6,     // GroupName ({Table.Column})
  kRunningTotal = 7,  // {#Name}
};

FieldNameKind ClassifyFieldName(const wchar_t* name) noexcept;

}  // namespace vellumar
