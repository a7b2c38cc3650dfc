#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vellumar {

// The names under which the values of one enumeration are saved. Names are compared exactly.
class EnumNameTable {
 public:
  struct Entry {
    long value;
    const wchar_t* name;
  };

  // The entries must be in ascending order of value. A default that has a name answers for whatever they lack.
  consteval explicit EnumNameTable(std::span<const Entry> entries, Entry default_entry = {-1, nullptr})
      : entries_(entries), default_(default_entry) {
    if (!std::ranges::is_sorted(entries, {}, &Entry::value)) throw std::logic_error("entries out of order");
  }

  // Null when the value has no name.
  const wchar_t* NameFromValue(long value) const noexcept;
  long ValueFromName(const wchar_t* name, long fallback) const noexcept;

  // For enumerations of flags: a list of names separated by commas. Unknown names and bits are passed over.
  std::wstring NameListFromValue(long value) const;
  long ValueFromNameList(std::wstring_view list) const;

 private:
  const Entry* Find(std::wstring_view name) const noexcept;

  std::span<const Entry> entries_;
  Entry default_;
};

extern const EnumNameTable AnalysisGridNames;
extern const EnumNameTable ExportFormatNames;
extern const EnumNameTable FieldValueTypeNames;
extern const EnumNameTable FormulaSyntaxNames;
extern const EnumNameTable GridLineNames;
extern const EnumNameTable HorizontalAlignmentNames;
extern const EnumNameTable ImageFormatNames;
extern const EnumNameTable LineSpacingTypeNames;
extern const EnumNameTable LineStyleNames;
extern const EnumNameTable ObjectInstanceKindNames;
extern const EnumNameTable OverriddenPropertyNames;
extern const EnumNameTable ParagraphElementKindNames;
extern const EnumNameTable ReadingOrderNames;
extern const EnumNameTable RotationNames;
extern const EnumNameTable RuntimeFieldKindNames;
extern const EnumNameTable SectionKindNames;
extern const EnumNameTable TextFormatNames;
extern const EnumNameTable ValueHandlingNames;

}  // namespace vellumar
