/*
 * Reads a page's own fields and builds the page object with everything on it. The sections, lines
 * and boxes are public lists filled from outside, and Create adds what they hold at that moment,
 * so they must be complete before it runs.
 */
#include "EPFPageObjectFactory/page/page.h"

#include "EPFPageObjectFactory/geometry.h"
#include "EPFPageObjectFactory/page_assembly.h"
#include "shared/lib/variant.h"
#include "vellumar/objects/classes.h"
#include "vellumar/page/classes.h"

namespace vellumar {
namespace {

// Either of the bits 0x04 and 0x08 makes a page complete: flags of 0x05 mean last and complete,
// 0x08 complete only.
constexpr BYTE kLastPage = 0x01, kComplete = 0x04 | 0x08;

}  // namespace

ComPtr<IVQNPlaceHolderObjectInstance> EPFPlaceHolderObjectInstance::Create() const {
  ComPtr<IVQNPlaceHolderObjectInstance> placeholder = kPlaceHolderObjectInstance.New();
  PutOffset(placeholder.Get(), position);
  PutSize(placeholder.Get(), size);
  CheckHResultAt(placeholder->put_ToolTipText(tool_tip.Get()));
  return placeholder;
}

bool EPFPageObjectInstance::Read(RecordReader& in) {
  // Without a body there is nothing to read, and size, margins, numbers and flags stay zero.
  if (!has_body_) return true;
  // The last two fields are read but not kept; a body that lacks them still fails.
  USHORT unused_index;
  SIZE unused_size;
  return in.ReadSize(size_) && in.ReadRect(margins_) && in.ReadLong(number_) && in.ReadLong(last_number_) &&
         in.ReadFlagByte(flags_) && in.ReadIndex16(unused_index) && in.ReadSize(unused_size);
}

ComPtr<IVQNPageObjectInstance> EPFPageObjectInstance::Create(PageAssembly& assembly) const {
  using I = IVQNPageObjectInstance;
  ComPtr<I> page = kPageObjectInstance.New();
  CheckHResultAt(page->put_PageWidth(size_.cx));
  CheckHResultAt(page->put_PageHeight(size_.cy));
  CheckHResultAt(page->put_LeftMargin(margins_.left));
  CheckHResultAt(page->put_TopMargin(margins_.top));
  CheckHResultAt(page->put_RightMargin(margins_.right));
  CheckHResultAt(page->put_BottomMargin(margins_.bottom));
  CheckHResultAt(page->put_PageNumber(number_));
  CheckHResultAt(page->put_LastPageNumber(last_number_));
  CheckHResultAt(page->put_IsLastPage(ToVariantBool(flags_ & kLastPage)));
  CheckHResultAt(page->put_IsPageComplete(ToVariantBool(flags_ & kComplete)));
  // Each call names the getter of the page's collection that takes the records.
  assembly.AddAll(page.Get(), &I::get_SectionInstances, sections);
  assembly.AddAll(page.Get(), &I::get_LineObjectInstances, lines);
  assembly.AddAll(page.Get(), &I::get_BoxObjectInstances, boxes);
  return page;
}

}  // namespace vellumar
