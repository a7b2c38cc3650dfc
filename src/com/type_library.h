#pragma once

#include <ole2.h>

#include <atomic>
#include <type_traits>

#include "vellumar.h"

namespace vellumar {

struct TypeLibrary {
  const GUID& id;
  WORD major_version;
  WORD minor_version;
};

inline constexpr TypeLibrary kVellumarLibrary{LIBID_VELLUMARLib, 9, 2};
inline constexpr TypeLibrary kReportDefinitionLibrary{LIBID_kurptdefmodel, 1, 0};
inline constexpr TypeLibrary kDataDefinitionLibrary{LIBID_kudatadefmodel, 1, 0};
inline constexpr TypeLibrary kCommonModelLibrary{LIBID_kucommonmodel, 1, 0};

template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

// The library that declares the interface.
template <class I>
constexpr const TypeLibrary& LibraryOf() {
  if (OneOf<I, Font, IndentAndSpacingFormat, StringFieldFormat, TabStop, TabStops, IFieldFormat>) {
    return kReportDefinitionLibrary;
  }
  if (OneOf<I, IStrings>) return kDataDefinitionLibrary;
  if (OneOf<I, IQNErrorInfo, IByteArray, IReportPartID, IReportPartBookmark>) return kCommonModelLibrary;
  return kVellumarLibrary;
}

// The type information of one interface, loaded from its registered library on first use and kept for the process.
class TypeInfoCache {
 public:
  constexpr TypeInfoCache(const TypeLibrary& library, const IID& iid) : library_(library), iid_(iid) {}

  // Hands it out without a new reference.
  HRESULT Get(LCID locale, ITypeInfo** info) noexcept;

 private:
  const TypeLibrary& library_;
  const IID& iid_;
  std::atomic<ITypeInfo*> info_ = nullptr;
};

}  // namespace vellumar
