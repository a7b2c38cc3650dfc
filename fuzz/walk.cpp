#include "walk.h"

#include <cmath>
#include <unordered_map>

#include "classes.h"
#include "shared/lib/variant_util.h"

namespace vellumar::fuzz {
namespace {

// The first instant of the year 100, and the last second of the year 9999.
constexpr DATE kFirstDate = -657434, kLastDate = 2958465.99998;

// An object's type information will not do, since a font gives that of the system's font.
const test::Class* ClassOf(IDispatch* object) {
  static const auto method_table = [](IDispatch* of) { return *reinterpret_cast<void**>(of); };
  static const auto classes = [] {
    std::unordered_map<void*, const test::Class*> by_method_table;
    for (const test::Class& of : AllClasses()) by_method_table[method_table(of.New().Get())] = &of;
    return by_method_table;
  }();
  return classes.at(method_table(object));
}

bool Contradicts(const ComPtr<Font>& font) {
  return (test::Get(font, &Font::get_Bold) != VARIANT_FALSE) != (test::Get(font, &Font::get_Weight) >= FW_BOLD);
}

class Walker {
 public:
  const Peculiarities& met() const { return met_; }

  void Visit(IUnknown* unknown) {
    const auto object = As<IDispatch>(unknown);
    if (!object) return;
    const auto [entry, is_new] = visits_.try_emplace(object.Get(), object, true);
    bool& open = entry->second.open;
    if (!is_new) {
      met_.cycle |= open;
      return;
    }
    const test::Class* const of = ClassOf(object.Get());
    for (const test::Property& property : of->properties) {
      const Variant value = test::Read(object.Get(), property.id);
      if (value.vt & VT_ARRAY) met_.arrays.emplace_back(object, property.id);
      Visit(value);
    }
    for (const DISPID question : of->questions) Visit(test::Ask(object.Get(), question));
    if (IsCollection(*of)) VisitItems(object.Get());
    if (const auto holder = As<IQNContextHolder>(object)) VisitContext(holder);
    if (const auto tree = As<IVQNGroupTree>(object)) Search(*tree.Get());
    if (const auto font = As<Font>(object)) met_.contradictory_font |= Contradicts(font);
    open = false;
  }

 private:
  struct Visited {
    ComPtr<IDispatch> object;  // Held, so that no other gets its address.
    bool open;
  };

  void Visit(const VARIANT& value) {
    if (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH) Visit(value.punkVal);
    met_.not_a_number |= (value.vt == VT_R8 || value.vt == VT_DATE) && std::isnan(value.dblVal);
    met_.date_out_of_range |= value.vt == VT_DATE && !(value.date >= kFirstDate && value.date <= kLastDate);
  }

  // One index before the first item and one after the last are asked for too.
  void VisitItems(IDispatch* collection) {
    const long count = test::Read(collection, test::kCountId).lVal;
    for (long index = -1; index <= count; ++index) Visit(test::ReadItem(collection, index));
  }

  void VisitContext(const ComPtr<IQNContextHolder>& holder) {
    Visit(test::Get(holder, &IQNContextHolder::get_ViewContext).Get());
    Visit(test::Get(holder, &IQNContextHolder::get_DebugInformation).Get());
  }

  static void Search(IVQNGroupTree& tree) {
    ComPtr<IVQNGroupTree> found;
    tree.FindSubtreeByArrayPath(MakeArray<long>(VT_I4, {{0, 1}}), &found);
    tree.FindSubtreeByBSTRPath(Bstr(L"North\\Alder & Finch").Get(), &found);
  }

  std::unordered_map<IDispatch*, Visited> visits_;
  Peculiarities met_;
};

}  // namespace

Peculiarities Walk(IUnknown* root) {
  Walker walker;
  walker.Visit(root);
  return walker.met();
}

}  // namespace vellumar::fuzz
