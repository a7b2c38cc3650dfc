#pragma once

#include <cstddef>
#include <vector>

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/outside_classes.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

// How deep subreports may lie inside one another.
inline constexpr size_t kMaxSubreportDepth = 40;

// One building of a page from its records, with what the objects share and what keeps the work within limits. What it
// builds is spent from the read's budget, as often as it is built: pages that several subreports embed, default
// paragraphs, and the names that objects take from their definition, format or group.
class PageAssembly {
 public:
  PageAssembly(const PageRecords& records, OutsideClasses& outside, ReadBudget& budget);

  ComPtr<IVQNPageObjectInstance> BuildPageObject();
  // The page at that place in the data, for the subreport that asks.
  ComPtr<IVQNPageObjectInstance> BuildNestedPage(size_t index, const EPFRecord& subreport);

  // Borrowed; null when the data has none of that index.
  IVQNRuntimeBorder* GetBorder(USHORT index) const;
  IVQNRuntimeFontColor* GetFontColor(USHORT index) const;

  OutsideClasses& outside() const { return outside_; }

  // The record's object. Every record that may be built more than once goes through here.
  auto Build(const auto& record, const auto&... arguments) {
    Count(record);
    return record.Create(*this, arguments...);
  }

  // Builds the records, in order, into the collection that the owner's getter gives.
  template <class Owner, class Interface, class Collection, class T>
  void AddAll(Owner* owner, HRESULT (STDMETHODCALLTYPE Interface::*get)(Collection**), const Records<T>& records,
              const auto&... arguments) {
    ComPtr<Collection> collection;
    CheckHResultAt((owner->*get)(collection.GetAddressOf()));
    for (const auto& record : records) CheckHResultAt(collection->Add(Build(*record, arguments...).Get()));
  }

  // A string of another record, of which the object being built is about to take a copy.
  BSTR Repeat(const Bstr& text) {
    Spend(text.view().size() * sizeof(wchar_t));
    return text.Get();
  }

 private:
  void BuildSharedFormats();
  void Count(const EPFRecord& record);
  void Spend(size_t bytes);

  const PageRecords& records_;
  OutsideClasses& outside_;
  std::vector<ComPtr<IVQNRuntimeBorder>> borders_;
  std::vector<ComPtr<IVQNRuntimeFontColor>> font_colors_;
  std::vector<size_t> open_pages_;      // The nested pages being built, outermost first.
  const EPFRecord* current_ = nullptr;  // The record begun last.
  ReadBudget& budget_;
};

}  // namespace vellumar
