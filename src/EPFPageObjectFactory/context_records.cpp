#include "EPFPageObjectFactory/context_records.h"

#include "vellumar/grouptree/classes.h"

namespace vellumar {

bool EPFViewContext::Read(RecordReader& in) {
  return in.ReadString(group_path_) && in.ReadString(group_name_) && in.ReadIndex16(drill_down_level_) &&
         in.ReadString(report_name_) && in.ReadLong(containing_page_number_) && in.ReadString(containing_group_path_) &&
         in.ReadString(containing_group_name_) && in.ReadLong(x_offset_) && in.ReadLong(y_offset_);
}

ComPtr<IQNViewContext> EPFViewContext::Create() const {
  ComPtr<IQNViewContext> context = NewViewContext(containing_page_number_);
  CheckHResultAt(context->put_GroupPath(group_path_.Get()));
  CheckHResultAt(context->put_GroupName(group_name_.Get()));
  CheckHResultAt(context->put_DrillDownLevel(drill_down_level_));
  CheckHResultAt(context->put_ReportName(report_name_.Get()));
  CheckHResultAt(context->put_ContainingGroupPath(containing_group_path_.Get()));
  CheckHResultAt(context->put_ContainingGroupName(containing_group_name_.Get()));
  CheckHResultAt(context->put_XOffset(x_offset_));
  CheckHResultAt(context->put_YOffset(y_offset_));
  return context;
}

bool EPFDebugInformation::Read(RecordReader& in) {
  return in.ReadIndex16(print_job_id_) && in.ReadLong(process_id_) && in.ReadString(time_stamp_) &&
         in.ReadUInt32(debug_record_id_);
}

ComPtr<IQNDebugInformation> EPFDebugInformation::Create() const {
  ComPtr<IQNDebugInformation> information = kDebugInformation.New();
  CheckHResultAt(information->put_PrintJobID(print_job_id_));
  CheckHResultAt(information->put_ProcessID(process_id_));
  CheckHResultAt(information->put_DebugRecordID(static_cast<long>(debug_record_id_)));
  CheckHResultAt(information->put_DataDateTimeStamp(time_stamp_.Get()));
  return information;
}

void ContextRecords::AttachTo(IUnknown* page_or_tree) const {
  ComPtr<IQNContextHolder> holder;
  CheckHResultAt(page_or_tree->QueryInterface(IID_PPV_ARGS(holder.GetAddressOf())));
  if (view_context_) CheckHResultAt(holder->put_ViewContext(view_context_->Create().Get()));
  if (debug_information_) CheckHResultAt(holder->put_DebugInformation(debug_information_->Create().Get()));
}

}  // namespace vellumar
