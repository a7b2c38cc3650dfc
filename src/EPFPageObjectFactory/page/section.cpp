/*
 * Reads a section of a page and builds it together with the report objects in it. Reading resolves
 * the group, definition and options to pointers into records held elsewhere, so those must outlive
 * the section. Each of the three may stay null, and Create then leaves out the properties that
 * depend on it. A section's group is also passed on to its objects.
 */
#include "EPFPageObjectFactory/page/section.h"

#include "EPFPageObjectFactory/geometry.h"
#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"
#include "shared/lib/variant.h"
#include "vellumar/page/classes.h"

namespace vellumar {
namespace {

// Shares the flag byte with the section kind, which takes the lower seven bits.
constexpr BYTE kUnderlay = 0x80;

// The kind must be exactly one bit once the underlay bit is cleared: 0x82 gives 0x02, a group
// footer, while 0x03 matches no case and is invalid.
SectionKindEnum SectionKindFromFlags(BYTE flags) {
  // clang-format off
  switch (flags & ~kUnderlay) {
    case 0x01: return qnSectionKindGroupHeader;
    case 0x02: return qnSectionKindGroupFooter;
    case 0x04: return qnSectionKindReportHeader;
    case 0x08: return qnSectionKindReportFooter;
    case 0x10: return qnSectionKindPageHeader;
    case 0x20: return qnSectionKindPageFooter;
    case 0x40: return qnSectionKindDetail;
    default:   return qnSectionKindInvalid;
  }
  // clang-format on
}

bool BelongsToGroup(SectionKindEnum kind) {
  return kind == qnSectionKindGroupHeader || kind == qnSectionKindGroupFooter;
}

}  // namespace

bool EPFSectionInstance::Read(const PageRecords& records, RecordReader& in) {
  const EPFReport* const report = LastOf(records.reports);
  // The flags must be read before the group, because only group headers and footers have a group
  // index in the data. Reading one for another kind would take the bytes of the definition index.
  // The definition and options may be missing at the end of the body.
  return in.ReadPoint(position_) && in.ReadSize(size_) && in.ReadUInt32(background_) && in.ReadFlagByte(flags_) &&
         (!BelongsToGroup(SectionKindFromFlags(flags_)) || ReadGroup(report, in)) &&
         (in.AtEnd() || ReadDefinition(report, in)) && (in.AtEnd() || ReadOptions(records, in));
}

bool EPFSectionInstance::ReadGroup(const EPFReport* report, RecordReader& in) {
  USHORT index;
  if (!in.ReadIndex16(index)) return false;
  // Without a report the index is still consumed, so that the fields after it are read from the
  // right place.
  if (report) group_ = &Lookup(report->node_ids, index, L"group");
  return true;
}

// An unknown definition only leaves the section without a name.
bool EPFSectionInstance::ReadDefinition(const EPFReport* report, RecordReader& in) {
  USHORT index;
  if (!in.ReadIndex16(index)) return false;
  // With three sections in the report, index 3 fails this test and the definition stays null.
  if (report && index < report->sections.size()) definition_ = report->sections[index].get();
  return true;
}

bool EPFSectionInstance::ReadOptions(const PageRecords& records, RecordReader& in) {
  USHORT index;
  if (!in.ReadIndex16(index)) return false;
  options_ = &records.GetSectionOptions(index);
  return true;
}

ComPtr<IVQNSectionInstance> EPFSectionInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNSectionInstance> section = kSectionInstance.New();
  CheckHResultAt(section->put_OffsetInPageX(position_.x));
  CheckHResultAt(section->put_OffsetInPageY(position_.y));
  PutSize(section.Get(), size_);
  CheckHResultAt(section->put_BackgroundColor(background_));
  CheckHResultAt(section->put_Kind(SectionKindFromFlags(flags_)));
  CheckHResultAt(section->put_EnableUnderlaySection(ToVariantBool(flags_ & kUnderlay)));
  // The section gets the group's node itself, whereas its objects get only strings that describe
  // the group.
  if (group_) CheckHResultAt(section->put_GroupTreeNodeID(assembly.Build(*group_).Get()));
  if (definition_) CheckHResultAt(section->put_SectionName(assembly.Repeat(definition_->name)));
  if (options_) options_->Fill(assembly, section.Get());
  AddObjects(assembly, section.Get());
  return section;
}

void EPFSectionInstance::AddObjects(PageAssembly& assembly, IVQNSectionInstance* section) const {
  ComPtr<IVQNReportObjectInstances> collection;
  CheckHResultAt(section->get_ReportObjectInstances(&collection));
  for (const auto& record : objects) {
    const ComPtr<IVQNReportObjectInstance> object = assembly.Build(*record);
    // Set only in group headers and footers, as ReadGroup runs for no other kind; objects in a
    // detail section, for example, get none of these three properties here.
    if (group_) {
      CheckHResultAt(object->put_GroupName(assembly.Repeat(group_->name())));
      CheckHResultAt(object->put_DataContext(assembly.Repeat(group_->GetPathString())));
      CheckHResultAt(object->put_GroupNamePath(assembly.Repeat(group_->name_path())));
    }
    CheckHResultAt(collection->Add(object.Get()));
  }
}

}  // namespace vellumar
