#include "EPFPageObjectFactory/subreports/subreport.h"

#include "EPFPageObjectFactory/page_assembly.h"
#include "vellumar/objects/classes.h"

namespace vellumar {

bool EPFSubreportObjectInstanceBase::ReadOwnFields(const PageRecords&, RecordReader& in) {
  return in.ReadIndex16(font_color_index_) && ReadDerived(in);
}

void EPFSubreportObjectInstanceBase::Fill(PageAssembly& assembly, IVQNSubreportObjectInstanceBase* subreport) const {
  EPFReportObjectInstance::Fill(assembly, subreport);
  CheckHResultAt(subreport->put_FontColor(assembly.GetFontColor(font_color_index_)));
  CheckHResultAt(subreport->put_TabText(tab_text_.Get()));
  if (const auto* const definition = DefinitionAs<EPFSubreportObject>()) {
    CheckHResultAt(subreport->put_SubreportName(assembly.Repeat(definition->subreport_name())));
  }
}

ComPtr<IVQNReportObjectInstance> EPFSubreportObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNSubreportObjectInstance> subreport = kSubreportObjectInstance.New();
  Fill(assembly, subreport.Get());
  CheckHResultAt(subreport->put_SubreportPageObject(assembly.BuildNestedPage(page_index_ + 1, *this).Get()));
  return subreport;
}

ComPtr<IVQNReportObjectInstance> EPFOnDemandSubreportObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNOnDemandSubreportObjectInstance> subreport = kOnDemandSubreportObjectInstance.New();
  Fill(assembly, subreport.Get());
  CheckHResultAt(subreport->put_OnDemandSubreportDisplayString(display_string_.Get()));
  CheckHResultAt(subreport->put_OnDemandSubreportIndex(index_));
  return subreport;
}

}  // namespace vellumar
