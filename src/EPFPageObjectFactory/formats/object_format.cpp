#include "EPFPageObjectFactory/formats/object_format.h"

#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"

namespace vellumar {
namespace {

RotationEnum RotationFromDegrees(USHORT degrees) {
  return degrees == 90 ? qnRotationRotate90 : degrees == 270 ? qnRotationRotate270 : qnRotationRotate0;
}

}  // namespace

bool StyleSheetReference::Read(const PageRecords& records, RecordReader& in) {
  short index;
  if (!in.ReadInt16(index)) return false;
  record_ = records.GetStyleSheetName(index);
  return true;
}

BSTR StyleSheetReference::NameFor(PageAssembly& assembly) const {
  return record_ ? assembly.Repeat(record_->name) : nullptr;
}

bool EPFObjectFormat::Read(const PageRecords& records, RecordReader& in) {
  BYTE unused;
  return in.ReadFlagByte(unused) && in.ReadEnum(alignment_) && (in.AtEnd() || in.ReadIndex16(degrees_)) &&
         (in.AtEnd() || style_sheet_.Read(records, in)) && (in.AtEnd() || in.ReadUInt32(overridden_));
}

void EPFObjectFormat::Fill(PageAssembly& assembly, IVQNReportObjectInstance* object) const {
  CheckHResultAt(object->put_StyleSheetName(style_sheet_.NameFor(assembly)));
  CheckHResultAt(object->put_HorizontalAlignment(alignment_));
  CheckHResultAt(object->put_Rotation(RotationFromDegrees(degrees_)));
  CheckHResultAt(object->put_OverriddenInfo(overridden_));
}

bool EPFSectionOptionsInstance::Read(const PageRecords& records, RecordReader& in) {
  return style_sheet_.Read(records, in) && in.ReadUInt32(overridden_);
}

void EPFSectionOptionsInstance::Fill(PageAssembly& assembly, IVQNSectionInstance* section) const {
  CheckHResultAt(section->put_StyleSheetName(style_sheet_.NameFor(assembly)));
  CheckHResultAt(section->put_OverriddenInfo(overridden_));
}

}  // namespace vellumar
