#include "EPFPageObjectFactory/page_assembly.h"

#include <algorithm>
#include <string>

#include "EPFPageObjectFactory/page_records.h"
#include "shared/lib/nesting.h"

namespace vellumar {
namespace {

// Whatever is built has to be cloned, compared and saved too. The longest way down a page passes an OLAP grid, its
// cross-tab, a text and a tab unit, and ends at a font.
constexpr size_t kLevelsPerSubreport = 5;
constexpr size_t kLevelsOfDeepestPage = 18;
static_assert(kMaxSubreportDepth * kLevelsPerSubreport + kLevelsOfDeepestPage <= kMaxNesting);

template <class I, class T>
std::vector<ComPtr<I>> CreateAll(const Records<T>& records) {
  std::vector<ComPtr<I>> objects;
  objects.reserve(records.size());
  for (const auto& record : records) objects.push_back(record->Create());
  return objects;
}

}  // namespace

PageAssembly::PageAssembly(const PageRecords& records, OutsideClasses& outside, ReadBudget& budget)
    : records_(records), outside_(outside), budget_(budget) {
  BuildSharedFormats();
}

// A border is one object; a font colour holds a font.
void PageAssembly::BuildSharedFormats() {
  Spend((records_.adornments.size() + 2 * records_.font_colors.size()) * kModelObjectSize);
  borders_ = CreateAll<IVQNRuntimeBorder>(records_.adornments);
  font_colors_ = CreateAll<IVQNRuntimeFontColor>(records_.font_colors);
}

ComPtr<IVQNPageObjectInstance> PageAssembly::BuildPageObject() {
  if (records_.pages.empty()) ThrowErrorMessageAt(E_FAIL, L"Build Page Object failed - page is empty");
  ComPtr<IVQNPageObjectInstance> page = Build(*records_.pages.front());
  records_.context.AttachTo(page.Get());
  return page;
}

ComPtr<IVQNPageObjectInstance> PageAssembly::BuildNestedPage(size_t index, const EPFRecord& subreport) {
  if (index >= records_.pages.size()) subreport.Refuse(L"The subreport's page is not in the data.");
  if (std::ranges::count(open_pages_, index) > 0) subreport.Refuse(L"The subreport's page contains the subreport.");
  if (open_pages_.size() == kMaxSubreportDepth) {
    subreport.Refuse(L"Subreports are nested more than " + std::to_wstring(kMaxSubreportDepth) + L" deep.");
  }
  open_pages_.push_back(index);
  ComPtr<IVQNPageObjectInstance> page = Build(*records_.pages[index]);
  open_pages_.pop_back();
  return page;
}

IVQNRuntimeBorder* PageAssembly::GetBorder(USHORT index) const {
  return index < borders_.size() ? borders_[index].Get() : nullptr;
}

IVQNRuntimeFontColor* PageAssembly::GetFontColor(USHORT index) const {
  return index < font_colors_.size() ? font_colors_[index].Get() : nullptr;
}

void PageAssembly::Count(const EPFRecord& record) {
  current_ = &record;
  Spend(record.BuiltSize());
}

void PageAssembly::Spend(size_t bytes) {
  if (budget_.Spend(bytes)) return;
  const std::wstring reason = budget_.Refusal(L"page");
  if (current_) current_->Refuse(reason);
  ThrowErrorMessageAt(E_FAIL, reason.c_str());
}

}  // namespace vellumar
